#pragma once
// "Set Draft Preferences": before a preference draft the user states what his team values, as
// eight position weights kept at a total of 400 (with locks) and six trait weights. The values
// are read back whatever way the screen was closed.
#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "platform/Dialog.h"
#include "platform/RangeCtrls.h"
#include "storage/DraftValuation.h"

class CDraftPreferencesDlg : public CDialog {
public:
    enum { IDD = 149 };
    static constexpr int kFirstLock = 1099;
    static constexpr int kFirstPositionSlider = 1107;
    static constexpr int kFirstTraitSlider = 1115;

    CDraftPreferencesDlg();

    ColorScheme* m_pColors = nullptr;  // in
    int m_nValues[DraftPreferences::kValues] = {};  // out
    int m_bLocked[8] = {};
    int m_nTarget = DraftPreferences::kWeightTotal;
    int m_nLastMoved = 0;
    int m_nNext = 1;

    // The first unlocked slider after the moved one takes up the change as far as its 0-100
    // range allows, the rest passes on around; the moved one gives back what is left, unclamped,
    // so the eight always total the target.
    void RebalancePositionWeights();

    static const DialogTemplate& Template();

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnLock(UINT id);
    afx_msg void OnPositionSlider(UINT id, NMHDR* hdr, LRESULT* result);
    afx_msg void OnTraitSlider(UINT id, NMHDR* hdr, LRESULT* result);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateControls();
    CSliderCtrl m_sliders[DraftPreferences::kValues];
    CMarrBtn m_btnContinue;
    SchemeBrushes m_brushes;
};
