#pragma once
// The editor's fixed look, shared by every one of its screens: the editor paints in colours of
// its own (it has no colour schemes), sets up its drawn buttons in them and answers every
// colour request the same way. CEditorDialog is the base of the editor's screens: it makes the
// two brushes when the screen opens, answers the colour requests and frees the brushes.
#include <initializer_list>
#include <string>

#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "platform/Dialog.h"

class CBrush;

namespace EditorLook {
constexpr COLORREF kButtonFace = RGB(255, 255, 207);
constexpr COLORREF kText = RGB(0, 0, 159);
constexpr COLORREF kDisabledText = RGB(159, 223, 223);
constexpr COLORREF kBackground = RGB(255, 255, 223);
constexpr COLORREF kEditBackground = RGB(255, 255, 207);
constexpr int kBevel = 2;

// The editor's colours in the shape the shared controls take.
const ColorScheme& Scheme();

// A number typed in an edit: its leading digits (and sign); text that is no number counts as 0.
int NumberOf(const std::string& text);
}  // namespace EditorLook

class CEditorDialog : public CDialog {
public:
    explicit CEditorDialog(const DialogTemplate& tmpl, CWnd* parent = nullptr);
    ~CEditorDialog() override;

protected:
    // Sets up the buttons, each with its dialog id, in the editor's colours, and makes the brushes.
    void SetUpLook(std::initializer_list<std::pair<CMarrBtn*, int>> buttons);
    int EditNumber(int id) const { return EditorLook::NumberOf(GetDlgItemText(id)); }
    // The editor's messages are plain message boxes over the screen.
    int Message(const std::string& text, const char* title, UINT type) { return MessageBox(text.c_str(), title, type); }

    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void FreeBrushes();
    CBrush* m_pBackBrush = nullptr;
    CBrush* m_pEditBrush = nullptr;
};
