#pragma once
// The frame of the six personnel screens: for three formations of one family, who fills each of
// the five skill positions, named by a depth-chart role ("Running Back 2", "Tight End 1", ...)
// whose holder takes the position when the formation is called, or "Any Wide Receiver", which
// leaves the choice to the game; and each formation's finesse running percentage. Recommend
// shows the computer coach's choices; OK checks the percentages, then that no formation names a
// role twice, and writes the 15 personnel words and the three percentages of the user's team.
//
// Each screen (PersonnelIFormationsDlg, PersonnelProFormationsDlg, PersonnelWeakFormationsDlg,
// PersonnelStrongFormationsDlg, PersonnelSingleBackFormationsDlg, PersonnelMiscFormationsDlg)
// gives its formations as a PersonnelScreen table; the template is built from it.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "teamplan/TeamPlanScreen.h"

// The drop-down lists a position offers, each a fixed order of roles.
enum PersonnelChoices { kRunningBackChoices, kFullbackChoices, kTightEndChoices, kFlankerChoices, kSplitEndChoices };

// A role: the depth-chart slot whose holder fills the position, or 15 for any wide receiver.
constexpr int kAnyWideReceiverRole = 15;

struct PersonnelPosition {
    const char* label;
    PersonnelChoices choices;
    int x, y;  // the drop-down's place: x from the dialog's left, y from the top of its frame
};

struct PersonnelFormation {
    int formation;  // 0-17
    const char* caption;
    const char* phrase;  // names the formation in the duplicate message
    PersonnelPosition positions[5];  // personnel places 0-4
    // The finesse field's label, right-aligned just left of the field, on one or two lines.
    const char* finesseLabel = "Finesse Running Percentage";
    int finesseLabelWidth = 68;
    int finesseLabelLines = 2;
};

struct PersonnelScreen {
    UINT idd;
    const char* caption;
    PersonnelFormation formations[3];  // top to bottom
};

class CPersonnelFormationsDlg : public CTeamPlanScreen {
public:
    enum : int {
        IDC_FINESSE = 1121,  // 1121-1123, the screen's formations top to bottom
        IDC_ROLE = 1139,  // place p of the screen's formation k: 1139 + 5k + p
        IDC_RECOMMEND = 1163,
    };
    static constexpr int kPlaces = 15;

    CPersonnelFormationsDlg(const DialogTemplate& tmpl, const PersonnelScreen& screen);
    const PersonnelScreen& Screen() const { return m_screen; }

    // ---- rules, callable without a window ----
    static const char* RoleName(int role);
    // The roles of a choice list in drop-down order.
    static const std::vector<int>& Choices(PersonnelChoices list);
    // The item a stored role selects: its place in the list, or the first item for 0 and roles
    // the list does not offer.
    static int ChoiceItem(PersonnelChoices list, int role);
    // The duplicate message of the first formation that names one role in two places ("" for
    // none): formations top to bottom, places in pairs (0,1), (0,2), ... (3,4).
    static std::string FirstDuplicate(const PersonnelScreen& screen, const int roles[kPlaces]);
    // The template the table describes.
    static DialogTemplate MakeTemplate(const PersonnelScreen& screen);

    // The role each place shows now.
    int Role(int place) const { return m_roles[place]; }

    CMarrCombo m_cboRole[kPlaces];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    afx_msg void OnRecommend();
    DECLARE_MESSAGE_MAP()

private:
    int PersonnelWord(int place) const;
    int FinesseWord(int k) const;
    const PersonnelPosition& Position(int place) const { return m_screen.formations[place / 5].positions[place % 5]; }
    // Shows the personnel words and percentages of a team record.
    void ShowRecord(const TeamRecord& team);

    const PersonnelScreen& m_screen;
    int m_roles[kPlaces] = {};
    CMarrBtn m_btnOK, m_btnCancel, m_btnRecommend;
};
