#pragma once
// The shape every command window shares: a modeless child dialog of the view, created hidden
// at the view's first resize and shown, raised and refilled by the view's window commands. It
// owns a background brush of colour-scheme entry 2, the twelve-pixel row icons
// (LoadRowIcons) built once, and lists without a selection highlight; the view hands it
// the league before every fill (the block table, the colour scheme, the team names and cities).
#include <functional>
#include <string>
#include "controls/ColorScheme.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/ImageList.h"

class CBrush;

// A command of a command window: its row's text and icon, and the screen it opens. The
// opener is a member function of the window, handed the command's number (several commands
// may share a screen). A command whose screen has not landed has no opener: its row is drawn
// greyed and a click on it does nothing, not even a refusal. A screen lands by writing its
// opener into its commands' rows of the window's table (kCommandTable in the window's file).
template <class Window>
struct CommandEntry {
    const char* text;
    int icon;
    void (Window::*open)(int command);

    bool Built() const { return open != nullptr; }
};

// Why a command cannot run now, for the message dialog; an empty title when nothing stops it.
struct CommandRefusal {
    std::string title;
    std::string text;
    explicit operator bool() const { return !title.empty(); }
};

class CCommandWindow : public CDialog {
public:
    static constexpr int kTeams = 32;
    static constexpr int kNameSlot = 30;

    explicit CCommandWindow(const DialogTemplate& tmpl);
    ~CCommandWindow() override;

    // Set by the view's refresh before any fill.
    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;
    int m_bGameLoaded = 0;
    char m_szTeamNames[kTeams][kNameSlot] = {};
    int m_nTeamCities[kTeams] = {};
    // Cleared by the view when it makes the object, set when the window has been created.
    int m_bCreated = 0;

    // Creates the window hidden as a child of the view.
    BOOL CreateHidden(CWnd* view);
    // Deletes the background brush (the view, before it destroys the window).
    void ReleaseBrush();
    // Re-applies the colour scheme after the options changed.
    virtual void ApplyColors();

    // A team's label: its city's name, with a blank and its nickname's first letter when
    // another of the league's teams has the same city name.
    std::string TeamLabel(int team) const;
    // The league's team count (32 before a league exists).
    int TeamCount() const;
    // The universe settings in the blocks; null before the view hands the blocks in.
    UniverseSettings* Settings() const { return m_pBlocks ? m_pBlocks->settings.get() : nullptr; }

    CLeagueLogic m_logic;

protected:
    // The common set-up of OnInitDialog: the brush, the icon strip (first time only) and the
    // created flag.
    void InitCommon();
    // Gives a list the icon strip, no selection highlight and the colour scheme.
    void PrepareList(CMarrList& list);
    // Inserts the two columns of a command list (the first 98/100 of the client width less a
    // scroll bar, the second without width) and styles both headers.
    void AddCommandColumns(CMarrList& list);
    // The set-up of a window whose list is a command list: InitCommon, PrepareList and
    // AddCommandColumns.
    void InitCommandList(CMarrList& list);
    // One row of a command list: its text and its icon; the row's data is its command number.
    // A row whose command's screen has not landed is cut (drawn greyed).
    struct CommandRow {
        std::string text;
        int icon;
        bool built = true;
    };
    // Replaces the rows of a command list with `count` commands, then FinishFill.
    void FillCommandList(CMarrList& list, int count, const std::function<CommandRow(int)>& rowOf);
    // ApplyColors of a window whose only list is a command list: the window's colours, then
    // the list's headers restyled, its column sized and its stripes redrawn.
    void ApplyColorsToCommandList(CMarrList& list);
    // After a fill: the column sized to fit, the stripes continued, the list repainted.
    static void FinishFill(CMarrList& list, int sizedColumn = 0);
    // The command number of the selected row, or -1.
    static int SelectedCommand(const CMarrList& list);
    // Shows a refusal in the message dialog; false when there is none.
    bool Refuse(const CommandRefusal& refusal);
    // Fits a single list to the client area (the sizing command windows).
    void FitListToClient(CMarrList& list);
    // Points the rules object at the league and the window's colours.
    void AttachLogic();

    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    DECLARE_MESSAGE_MAP()

    CBrush* m_pBackBrush = nullptr;
    CImageList m_images;
    bool m_bImagesBuilt = false;
};
