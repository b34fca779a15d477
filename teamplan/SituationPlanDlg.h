#pragma once
// What the offensive and defensive tendencies screens share: the situation they edit, its
// score-margin bounds (shown as "-" and disabled where the situation has none, checked on OK,
// and the neighbouring situations' bounds moved next to them when stored), and "Set All Screens
// to this Default" on the normal situations' screen, which on OK copies the plan, bounds apart,
// to the nine other situations.
#include <string>
#include <vector>

#include "teamplan/GamePlanDlg.h"
#include "teamplan/SituationBounds.h"

// Pieces of the two screens' templates, in dialog units.
namespace SituationPlanTemplate {
constexpr DWORD kDigits = ES_NUMBER | ES_AUTOHSCROLL;
constexpr DWORD kAnyText = ES_AUTOHSCROLL;
DlgControl Text(const char* text, DlgRect r, DWORD style = SS_LEFT, int id = IDC_STATIC);
DlgControl Field(int id, DlgRect r, DWORD style);
// The group "Use these tendencies under these circumstances" across the top, `width` wide: the
// bounds' sentence with its three fields, the explanation under it.
void AddCircumstances(std::vector<DlgControl>& c, int width, int fromId, int toId, int minutesId, int explanationId);
// The run percentages by down and distance: the corner label, the distances over four rows of
// four fields (plan-word order from `firstId`), in a group box 200 wide at (7, 48).
void AddRunGrid(std::vector<DlgControl>& c, int height, const char* caption, int firstId);
// Recommend, Cancel and OK from the left edge, Set All ending at `right`.
void AddButtons(std::vector<DlgControl>& c, int y, int right, int recommendId, int setAllId);
}  // namespace SituationPlanTemplate

class CSituationPlanDlg : public CGamePlanDlg {
public:
    // ---- in ----
    int m_nSituation = kSituationNormal;  // GamePlanSituation 0-9

    bool SetAll() const { return m_bSetAll; }

protected:
    // The bound fields: lead from, lead to, minutes.
    struct BoundFields {
        int from, to, minutes;
    };
    CSituationPlanDlg(const DialogTemplate& tmpl, const PlanBoundWords& words, BoundFields fields, int setAllId,
                      const char* side);

    // OK: the fields are read into the working copy in the order of the checks; the first that
    // fails is shown and nothing is stored; else the plan is stored and the screen closes.
    void OnOK() override;
    // The screen's fields, read as OK checks them: the first failure's text and title, or true.
    virtual bool ReadFields(std::string& text, const char*& title) = 0;

    // The situation held to 0-9; the Set All button shown on the normal situations' screen only.
    void OpenSituation();
    int PlanWord(int field) const { return m_words.base + m_words.stride * m_nSituation + field; }
    void ShowBounds();
    // Reads the fields of the bounds the situation uses (the others keep the working copy's
    // words), each from its first `readChars` characters, and checks them; the first failure's
    // text, or "" with the bounds in the working copy.
    std::string ReadBounds(size_t readChars = std::string::npos);
    // Writes the situation's plan into the user's record and moves its neighbours' bounds;
    // with Set All, copies the normal plan's fields before the bounds to the other situations.
    void StorePlan();
    // Set All's question; Yes sets the copy for OK, any other answer clears it.
    void AskSetAll();

private:
    PlanBoundWords m_words;
    BoundFields m_fields;
    int m_setAllId;
    const char* m_side;  // "offensive" or "defensive"
    bool m_bSetAll = false;
};
