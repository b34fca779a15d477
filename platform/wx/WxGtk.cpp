// What the toolkit's own calls cannot say: colours that hold in every state of a text box, and
// scrolling a text view so that a given line is on top. The toolkit library's functions are
// looked up in the running program (it is linked with it); without them the toolkit's
// defaults stay.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/wx/WxInternal.h"

#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/textctrl.h>

namespace {

using Gobj = void*;

// Each pointer stays null until Gtk() finds its function. The casts there hide mismatches from the
// compiler, so a signature here must match the C declaration exactly: the toolkit's boolean is an
// int, its objects are plain pointers.
struct GtkApi {
    Gobj (*styleContext)(Gobj widget) = nullptr;
    Gobj (*cssNew)() = nullptr;
    int (*cssLoad)(Gobj provider, const char* data, long length, Gobj* error) = nullptr;
    void (*addProvider)(Gobj context, Gobj provider, unsigned priority) = nullptr;
    Gobj (*getData)(Gobj object, const char* key) = nullptr;
    void (*setDataFull)(Gobj object, const char* key, Gobj data, void (*destroy)(Gobj)) = nullptr;
    void (*unref)(Gobj object) = nullptr;
    Gobj (*textBuffer)(Gobj view) = nullptr;
    void (*iterAtLine)(Gobj buffer, void* iter, int line) = nullptr;
    Gobj (*createMark)(Gobj buffer, const char* name, const void* iter, int leftGravity) = nullptr;
    void (*deleteMark)(Gobj buffer, Gobj mark) = nullptr;
    void (*scrollToMark)(Gobj view, Gobj mark, double margin, int useAlign, double xalign, double yalign) = nullptr;
    void (*setTransientFor)(Gobj window, Gobj parent) = nullptr;
    Gobj (*getFocus)(Gobj window) = nullptr;
    unsigned long (*connect)(Gobj, const char*, void (*)(), Gobj, void (*)(Gobj, Gobj), int) = nullptr;
    void (*defaultIconList)(Gobj list) = nullptr;
    Gobj (*listAppend)(Gobj list, Gobj data) = nullptr;
    void (*listFree)(Gobj list) = nullptr;

    // The stylesheet calls work as a set: SetTextBoxColours and ShowTextCaret test this once and
    // then call through the pointers without checking them again. A new pointer used there belongs
    // in this test too.
    bool CssOk() const { return styleContext && cssNew && cssLoad && addProvider && getData && setDataFull && unref; }
    bool ScrollOk() const { return textBuffer && iterAtLine && createMark && deleteMark && scrollToMark; }
};

// The table is filled on the first call and then kept, so a name not found at that moment stays
// null for the rest of the run. Callers test the pointers they need and otherwise do nothing or
// return false.
const GtkApi& Gtk() {
    static const GtkApi api = [] {
        GtkApi a;
        auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
        a.styleContext = reinterpret_cast<Gobj (*)(Gobj)>(find("gtk_widget_get_style_context"));
        a.cssNew = reinterpret_cast<Gobj (*)()>(find("gtk_css_provider_new"));
        a.cssLoad = reinterpret_cast<int (*)(Gobj, const char*, long, Gobj*)>(find("gtk_css_provider_load_from_data"));
        a.addProvider = reinterpret_cast<void (*)(Gobj, Gobj, unsigned)>(find("gtk_style_context_add_provider"));
        a.getData = reinterpret_cast<Gobj (*)(Gobj, const char*)>(find("g_object_get_data"));
        a.setDataFull =
            reinterpret_cast<void (*)(Gobj, const char*, Gobj, void (*)(Gobj))>(find("g_object_set_data_full"));
        a.unref = reinterpret_cast<void (*)(Gobj)>(find("g_object_unref"));
        a.textBuffer = reinterpret_cast<Gobj (*)(Gobj)>(find("gtk_text_view_get_buffer"));
        a.iterAtLine = reinterpret_cast<void (*)(Gobj, void*, int)>(find("gtk_text_buffer_get_iter_at_line"));
        a.createMark =
            reinterpret_cast<Gobj (*)(Gobj, const char*, const void*, int)>(find("gtk_text_buffer_create_mark"));
        a.deleteMark = reinterpret_cast<void (*)(Gobj, Gobj)>(find("gtk_text_buffer_delete_mark"));
        a.scrollToMark =
            reinterpret_cast<void (*)(Gobj, Gobj, double, int, double, double)>(find("gtk_text_view_scroll_to_mark"));
        a.setTransientFor = reinterpret_cast<void (*)(Gobj, Gobj)>(find("gtk_window_set_transient_for"));
        a.getFocus = reinterpret_cast<Gobj (*)(Gobj)>(find("gtk_window_get_focus"));
        a.connect = reinterpret_cast<unsigned long (*)(Gobj, const char*, void (*)(), Gobj, void (*)(Gobj, Gobj), int)>(
            find("g_signal_connect_data"));
        a.defaultIconList = reinterpret_cast<void (*)(Gobj)>(find("gtk_window_set_default_icon_list"));
        a.listAppend = reinterpret_cast<Gobj (*)(Gobj, Gobj)>(find("g_list_append"));
        a.listFree = reinterpret_cast<void (*)(Gobj)>(find("g_list_free"));
        return a;
    }();
    return api;
}

// Above the theme and the toolkit wrapper's own styles (application priority).
constexpr unsigned kUserPriority = 800;

// Gives a stylesheet colour from the three channels; alpha is dropped. Red 255, green 128, blue 0
// becomes "rgb(255,128,0)". The longest result for byte channels, "rgb(255,255,255)", has 16
// characters, so the buffer has room to spare.
std::string Css(const wxColour& c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "rgb(%d,%d,%d)", c.Red(), c.Green(), c.Blue());
    return buf;
}

}  // namespace

// Each widget gets one stylesheet provider of its own, made on the first call and found again by
// key on later ones. Changing colours therefore reloads that provider instead of piling up new
// ones.
void SetTextBoxColours(wxWindow* w, const wxColour& text, const wxColour& back) {
    const GtkApi& gtk = Gtk();
    if (!w || !gtk.CssOk()) return;
    Gobj widget = w->GetConnectWidget();
    if (!widget) return;
    static const char kKey[] = "qrv-colours";
    Gobj provider = gtk.getData(widget, kKey);
    if (!provider) {
        provider = gtk.cssNew();
        if (!provider) return;
        // The provider is attached while still empty; the load at the end fills it, and the widget
        // restyles itself when its content changes.
        gtk.addProvider(gtk.styleContext(widget), provider, kUserPriority);
        // The widget's data slot takes over the reference that cssNew returned, and unref gives it
        // back when the widget goes away. Releasing the provider here as well would drop one
        // reference too many.
        gtk.setDataFull(widget, kKey, provider, gtk.unref);
    }
    // Every state but a disabled box (greyed by the theme) and the selection, and at once: the
    // theme fades a box's colours in, and the screen showed them half-way for a long time.
    const std::string css = "entry:not(:disabled),textview text:not(:disabled){color:" + Css(text) +
        ";background-color:" + Css(back) + ";background-image:none;transition:none;}";
    // Loading discards what the provider held before, so the whole rule is built anew each time.
    // The null last argument means a parse error is not reported back to this function.
    gtk.cssLoad(provider, css.c_str(), static_cast<long>(css.size()), nullptr);
}

void ShowTextCaret(wxWindow* w, bool shown) {
    const GtkApi& gtk = Gtk();
    if (!w || !gtk.CssOk()) return;
    Gobj widget = w->GetConnectWidget();
    if (!widget) return;
    // A key separate from the colours' one gives the caret its own provider. With a shared
    // provider, loading the caret rule would wipe the colours, and the other way round.
    static const char kKey[] = "qrv-caret";
    Gobj provider = gtk.getData(widget, kKey);
    if (!provider) {
        if (shown) return;  // never hidden: the theme's caret stays
        provider = gtk.cssNew();
        if (!provider) return;
        gtk.addProvider(gtk.styleContext(widget), provider, kUserPriority);
        gtk.setDataFull(widget, kKey, provider, gtk.unref);
    }
    // The caret is hidden by colour alone: the box keeps its focus and its insertion point, and
    // typing goes on as before.
    const std::string css = shown ? "" : "entry,textview text{caret-color:transparent;}";
    gtk.cssLoad(provider, css.c_str(), static_cast<long>(css.size()), nullptr);
}

// Lines count from 0. True means the scroll was requested, not that the view has already moved;
// false means a null or single-line control, a missing toolkit function, or no buffer or mark.
bool ScrollTextToLine(wxTextCtrl* t, int line) {
    const GtkApi& gtk = Gtk();
    if (!t || !t->IsMultiLine() || !gtk.ScrollOk()) return false;
    Gobj view = t->GetConnectWidget();
    Gobj buffer = view ? gtk.textBuffer(view) : nullptr;
    if (!buffer) return false;
    // A text iterator is a plain structure the caller owns (14 words in the toolkit's header).
    alignas(16) unsigned char iter[256];
    // Fourteen words of 8 bytes are 112 bytes, so the 256 reserved hold the iterator with room
    // left over. The toolkit fills it in place, and nothing has to be freed.
    std::memset(iter, 0, sizeof iter);
    gtk.iterAtLine(buffer, iter, line);
    // The view scrolls once its lines are laid out; it keeps a mark of its own until then.
    Gobj mark = gtk.createMark(buffer, nullptr, iter, 1);
    if (!mark) return false;
    // Margin 0 with alignment switched on: the last two numbers place the mark across and down the
    // view, 0.0 being left and top. A final 0.5 would centre the line, 1.0 would put it at the
    // bottom.
    gtk.scrollToMark(view, mark, 0.0, 1, 0.0, 0.0);
    // The buffer keeps a mark until it is deleted, so without this every scroll would leave one
    // more behind for the buffer to update on each edit.
    gtk.deleteMark(buffer, mark);
    return true;
}

// A null owner removes the present one. A child control or the window itself as owner is ignored,
// and the earlier owner then stays.
void SetTransientOwner(wxWindow* window, wxWindow* owner) {
    const GtkApi& gtk = Gtk();
    if (!window || !window->IsTopLevel() || !gtk.setTransientFor) return;
    if (owner && (!owner->IsTopLevel() || owner == window)) return;
    gtk.setTransientFor(window->GetHandle(), owner ? owner->GetHandle() : nullptr);
}

// False has two meanings: some widget in the window has the focus, or the question could not be
// asked (null, not top-level, function not found). Only true is a definite answer.
bool NoWidgetHoldsKeys(wxWindow* top) {
    const GtkApi& gtk = Gtk();
    return top && top->IsTopLevel() && gtk.getFocus && !gtk.getFocus(top->GetHandle());
}

// The toolkit calls moved with the window, the widget about to get the focus (null for none) and
// data. On success data must live until forget is called with it, when the handler is dropped; on
// false nothing was connected and forget never runs, so data remains the caller's to release. Each
// call adds another handler.
bool WatchWindowFocus(wxWindow* top, void (*moved)(void*, void*, void*), void* data, void (*forget)(void*, void*)) {
    const GtkApi& gtk = Gtk();
    if (!top || !top->IsTopLevel() || !gtk.getFocus || !gtk.connect) return false;
    gtk.connect(top->GetHandle(), "set-focus", reinterpret_cast<void (*)()>(moved), data, forget, 0);
    return true;
}

namespace {

// The toolkit passes the window manager no icon above 128 pixels, so every window's icon
// property is written again, with every size, as the window maps (and when the icon changes).
struct X11Api {
    // As in GtkApi, the signatures are written by hand. Window ids, atoms and type numbers all
    // travel as unsigned long.
    Gobj (*widgetWindow)(Gobj widget) = nullptr;
    Gobj (*windowDisplay)(Gobj gdkWindow) = nullptr;
    unsigned long (*xid)(Gobj gdkWindow) = nullptr;
    Gobj (*xDisplay)(Gobj gdkDisplay) = nullptr;
    unsigned long (*x11WindowType)() = nullptr;
    int (*isA)(Gobj instance, unsigned long type) = nullptr;
    unsigned long (*intern)(Gobj display, const char* name, int onlyIfExists) = nullptr;
    int (*change)(Gobj display, unsigned long window, unsigned long property, unsigned long type, int format,
                  int mode, const unsigned char* data, int count) = nullptr;
    unsigned (*lookup)(const char* name, unsigned long type) = nullptr;
    unsigned long (*gtkWindowType)() = nullptr;
    unsigned long (*addHook)(unsigned signal, unsigned detail, int (*hook)(Gobj, unsigned, const void*, Gobj), Gobj data,
                             void (*destroy)(Gobj)) = nullptr;
    Gobj (*valueObject)(const void* value) = nullptr;
    unsigned (*idleAdd)(int priority, int (*run)(Gobj), Gobj data, void (*destroy)(Gobj)) = nullptr;
    Gobj (*ref)(Gobj object) = nullptr;
    void (*unref)(Gobj object) = nullptr;

    // The icon code needs the whole set. If the toolkit was built without its X11 part, the
    // gdk_x11 names are not found, this is false, and no hook is installed and no property
    // written.
    bool Ok() const {
        return widgetWindow && windowDisplay && xid && xDisplay && x11WindowType && isA && intern && change && lookup &&
            gtkWindowType && addHook && valueObject && idleAdd && ref && unref;
    }
};

// Filled once on first use, in the same way as Gtk().
const X11Api& X11() {
    static const X11Api api = [] {
        X11Api a;
        auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
        a.widgetWindow = reinterpret_cast<Gobj (*)(Gobj)>(find("gtk_widget_get_window"));
        a.windowDisplay = reinterpret_cast<Gobj (*)(Gobj)>(find("gdk_window_get_display"));
        a.xid = reinterpret_cast<unsigned long (*)(Gobj)>(find("gdk_x11_window_get_xid"));
        a.xDisplay = reinterpret_cast<Gobj (*)(Gobj)>(find("gdk_x11_display_get_xdisplay"));
        a.x11WindowType = reinterpret_cast<unsigned long (*)()>(find("gdk_x11_window_get_type"));
        a.isA = reinterpret_cast<int (*)(Gobj, unsigned long)>(find("g_type_check_instance_is_a"));
        a.intern = reinterpret_cast<unsigned long (*)(Gobj, const char*, int)>(find("XInternAtom"));
        a.change = reinterpret_cast<int (*)(Gobj, unsigned long, unsigned long, unsigned long, int, int,
                                            const unsigned char*, int)>(find("XChangeProperty"));
        a.lookup = reinterpret_cast<unsigned (*)(const char*, unsigned long)>(find("g_signal_lookup"));
        a.gtkWindowType = reinterpret_cast<unsigned long (*)()>(find("gtk_window_get_type"));
        a.addHook = reinterpret_cast<unsigned long (*)(unsigned, unsigned, int (*)(Gobj, unsigned, const void*, Gobj),
                                                       Gobj, void (*)(Gobj))>(find("g_signal_add_emission_hook"));
        a.valueObject = reinterpret_cast<Gobj (*)(const void*)>(find("g_value_get_object"));
        a.idleAdd = reinterpret_cast<unsigned (*)(int, int (*)(Gobj), Gobj, void (*)(Gobj))>(find("g_idle_add_full"));
        a.ref = reinterpret_cast<Gobj (*)(Gobj)>(find("g_object_ref"));
        a.unref = reinterpret_cast<void (*)(Gobj)>(find("g_object_unref"));
        return a;
    }();
    return api;
}

// The icon property's words: for each size its width, its height and its pixels (ARGB), one
// word of the client's `long` each, as the X library takes them.
std::vector<unsigned long>& IconWords() {
    // Shared state: SetDefaultWindowIcons replaces the list, and WriteIconProperty reads it later,
    // often from an idle callback. It has to outlive the call that built it, hence the static.
    static std::vector<unsigned long> words;
    return words;
}

// Safe to call early or often: it does nothing without icons or before the window is realized, and
// each write replaces the property whole.
void WriteIconProperty(Gobj gtkWindow) {
    const X11Api& x = X11();
    const std::vector<unsigned long>& words = IconWords();
    if (!x.Ok() || !gtkWindow || words.empty()) return;
    Gobj window = x.widgetWindow(gtkWindow);
    if (!window || !x.isA(window, x.x11WindowType())) return;  // not realized, or not on X
    // The type test above must come first, since the X display and window id exist only for a
    // window of the X11 kind.
    Gobj display = x.xDisplay(x.windowDisplay(window));
    constexpr int kReplace = 0, kCardinal = 6;
    // Format 32 means the X library reads an array of long, even where a long has 64 bits, so the
    // words must not be packed to 4 bytes. The count is in words, not bytes: one 16 by 16 icon
    // gives 2 + 256 = 258.
    x.change(display, x.xid(window), x.intern(display, "_NET_WM_ICON", 0), kCardinal, 32, kReplace,
             reinterpret_cast<const unsigned char*>(words.data()), static_cast<int>(words.size()));
}

int WriteOnce(Gobj gtkWindow) {
    WriteIconProperty(gtkWindow);
    // Zero takes the idle callback off the main loop after a single run; the reference held for it
    // is then released.
    return 0;
}

// A window maps, then the toolkit writes its own icon: ours goes once the toolkit is idle.
int OnWindowMapped(Gobj, unsigned count, const void* values, Gobj) {
    const X11Api& x = X11();
    if (count > 0) {
        // The first value of an emission is the object that sent the signal.
        Gobj widget = x.valueObject(values);
        constexpr int kIdlePriority = 200;
        // The map signal belongs to widgets in general, so buttons and boxes arrive here too and
        // the type test keeps only windows. The extra reference keeps the window's memory valid if
        // it is destroyed before the idle call; unref drops it afterwards. Larger priority numbers
        // run later.
        if (widget && x.isA(widget, x.gtkWindowType())) x.idleAdd(kIdlePriority, WriteOnce, x.ref(widget), x.unref);
    }
    return 1;  // stay hooked
}

}  // namespace

// Sets the toolkit's own default list, then the words for the property, then the hook that writes
// them as windows map. Windows already on screen get no property write from here;
// RewriteWindowIcon does that for one window. An empty bundle leaves everything as it was.
void SetDefaultWindowIcons(const wxIconBundle& icons) {
    const GtkApi& gtk = Gtk();
    if (icons.IsEmpty()) return;
    // Every size: the window manager takes the one it shows from the list (a list of the
    // largest alone was dropped whole, and the toolkit's own windows had no icon).
    if (gtk.defaultIconList && gtk.listAppend && gtk.listFree) {
        // A null pointer is the empty list. Appending returns the head, which has to be stored
        // again each time or the first entry would be lost.
        Gobj list = nullptr;
        for (size_t i = 0; i < icons.GetIconCount(); ++i)
            if (GdkPixbuf* pixbuf = icons.GetIconByIndex(i).GetPixbuf()) list = gtk.listAppend(list, pixbuf);
        gtk.defaultIconList(list);
        // Frees the list cells only. The pixbufs belong to the bundle's icons, and the toolkit
        // takes its own references to those it keeps.
        gtk.listFree(list);
    }
    std::vector<unsigned long> words;
    for (size_t i = 0; i < icons.GetIconCount(); ++i) {
        wxBitmap bitmap;
        bitmap.CopyFromIcon(icons.GetIconByIndex(i));
        const wxImage image = bitmap.ConvertToImage();
        // Skipped before its size is written, so a failed icon cannot leave a width and height
        // without pixels, which would make a reader misplace every icon after it.
        if (!image.IsOk()) continue;
        const int w = image.GetWidth(), h = image.GetHeight();
        words.push_back(static_cast<unsigned long>(w));
        words.push_back(static_cast<unsigned long>(h));
        // Rows run from the top, pixels from the left. Icons of 16 and 32 pixels square give 258 +
        // 1026 = 1284 words in all.
        for (int y = 0; y < h; ++y)
            for (int px = 0; px < w; ++px) {
                // Without an alpha channel each pixel counts as opaque. Alpha 255, red 18, green
                // 52 and blue 86 pack to 0xFF123456.
                const unsigned long a = image.HasAlpha() ? image.GetAlpha(px, y) : 255;
                words.push_back(a << 24 | static_cast<unsigned long>(image.GetRed(px, y)) << 16 |
                                static_cast<unsigned long>(image.GetGreen(px, y)) << 8 | image.GetBlue(px, y));
            }
    }
    IconWords() = std::move(words);
    const X11Api& x = X11();
    // The hook stays for the whole run and reads the current words each time, so later calls need
    // only replace the words. A second hook would write every property twice.
    static bool hooked = false;
    if (!hooked && x.Ok()) {
        hooked = true;
        x.addHook(x.lookup("map", x.gtkWindowType()), 0, OnWindowMapped, nullptr, nullptr);
    }
}

// Writes at once, not from the idle queue, so it must be called after the toolkit has set its own
// icon, or that one would replace ours.
void RewriteWindowIcon(wxWindow* top) {
    if (top && top->IsTopLevel()) WriteIconProperty(top->GetHandle());
}
