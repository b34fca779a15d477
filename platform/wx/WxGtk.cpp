// What the toolkit's own calls cannot say: colours that hold in every state of a text box, and
// scrolling a text view so that a given line is on top. The toolkit library's functions are
// looked up in the running program (it is linked with it); without them the toolkit's
// defaults stay.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/wx/WxInternal.h"

#include <wx/textctrl.h>

namespace {

using Gobj = void*;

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
    int (*defaultIconFromFile)(const char* file, Gobj* error) = nullptr;
    void (*freeError)(Gobj error) = nullptr;

    bool CssOk() const { return styleContext && cssNew && cssLoad && addProvider && getData && setDataFull && unref; }
    bool ScrollOk() const { return textBuffer && iterAtLine && createMark && deleteMark && scrollToMark; }
};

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
        a.defaultIconFromFile = reinterpret_cast<int (*)(const char*, Gobj*)>(find("gtk_window_set_default_icon_from_file"));
        a.freeError = reinterpret_cast<void (*)(Gobj)>(find("g_error_free"));
        return a;
    }();
    return api;
}

// Above the theme and the toolkit wrapper's own styles (application priority).
constexpr unsigned kUserPriority = 800;

std::string Css(const wxColour& c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "rgb(%d,%d,%d)", c.Red(), c.Green(), c.Blue());
    return buf;
}

}  // namespace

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
        gtk.addProvider(gtk.styleContext(widget), provider, kUserPriority);
        gtk.setDataFull(widget, kKey, provider, gtk.unref);
    }
    // Every state but a disabled box (greyed by the theme) and the selection, and at once: the
    // theme fades a box's colours in, and the screen showed them half-way for a long time.
    const std::string css = "entry:not(:disabled),textview text:not(:disabled){color:" + Css(text) +
        ";background-color:" + Css(back) + ";background-image:none;transition:none;}";
    gtk.cssLoad(provider, css.c_str(), static_cast<long>(css.size()), nullptr);
}

void ShowTextCaret(wxWindow* w, bool shown) {
    const GtkApi& gtk = Gtk();
    if (!w || !gtk.CssOk()) return;
    Gobj widget = w->GetConnectWidget();
    if (!widget) return;
    static const char kKey[] = "qrv-caret";
    Gobj provider = gtk.getData(widget, kKey);
    if (!provider) {
        if (shown) return;  // never hidden: the theme's caret stays
        provider = gtk.cssNew();
        if (!provider) return;
        gtk.addProvider(gtk.styleContext(widget), provider, kUserPriority);
        gtk.setDataFull(widget, kKey, provider, gtk.unref);
    }
    const std::string css = shown ? "" : "entry,textview text{caret-color:transparent;}";
    gtk.cssLoad(provider, css.c_str(), static_cast<long>(css.size()), nullptr);
}

bool ScrollTextToLine(wxTextCtrl* t, int line) {
    const GtkApi& gtk = Gtk();
    if (!t || !t->IsMultiLine() || !gtk.ScrollOk()) return false;
    Gobj view = t->GetConnectWidget();
    Gobj buffer = view ? gtk.textBuffer(view) : nullptr;
    if (!buffer) return false;
    // A text iterator is a plain structure the caller owns (14 words in the toolkit's header).
    alignas(16) unsigned char iter[256];
    std::memset(iter, 0, sizeof iter);
    gtk.iterAtLine(buffer, iter, line);
    // The view scrolls once its lines are laid out; it keeps a mark of its own until then.
    Gobj mark = gtk.createMark(buffer, nullptr, iter, 1);
    if (!mark) return false;
    gtk.scrollToMark(view, mark, 0.0, 1, 0.0, 0.0);
    gtk.deleteMark(buffer, mark);
    return true;
}

void SetTransientOwner(wxWindow* window, wxWindow* owner) {
    const GtkApi& gtk = Gtk();
    if (!window || !window->IsTopLevel() || !gtk.setTransientFor) return;
    if (owner && (!owner->IsTopLevel() || owner == window)) return;
    gtk.setTransientFor(window->GetHandle(), owner ? owner->GetHandle() : nullptr);
}

bool NoWidgetHoldsKeys(wxWindow* top) {
    const GtkApi& gtk = Gtk();
    return top && top->IsTopLevel() && gtk.getFocus && !gtk.getFocus(top->GetHandle());
}

bool WatchWindowFocus(wxWindow* top, void (*moved)(void*, void*, void*), void* data, void (*forget)(void*, void*)) {
    const GtkApi& gtk = Gtk();
    if (!top || !top->IsTopLevel() || !gtk.getFocus || !gtk.connect) return false;
    gtk.connect(top->GetHandle(), "set-focus", reinterpret_cast<void (*)()>(moved), data, forget, 0);
    return true;
}

void SetDefaultWindowIcon(const std::string& pngFile) {
    const GtkApi& gtk = Gtk();
    if (!gtk.defaultIconFromFile || pngFile.empty()) return;
    Gobj error = nullptr;
    if (!gtk.defaultIconFromFile(pngFile.c_str(), &error) && error && gtk.freeError) gtk.freeError(error);
}
