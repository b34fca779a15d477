#pragma once
// Combo boxes (drop lists, owner-drawn fixed, with strings). A box with CBS_SORT places each
// added string by comparison: an owner-drawn box asks its parent with WM_COMPAREITEM (handed
// back to the box's CompareItem; the compare structure's itemData1/2 point to the texts of a
// box with strings, and the string being added has itemID -1); other boxes compare ignoring
// ASCII case. A new string goes after those that compare equal to it.
#include <string>
#include "platform/Wnd.h"

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(const char* text);
    int AddString(const std::string& text) { return AddString(text.c_str()); }
    int InsertString(int index, const char* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);  // -1 clears; out of range clears and returns CB_ERR
    int GetLBText(int index, char* buf) const;  // buf must hold GetLBTextLen + 1
    void GetLBText(int index, std::string& text) const;
    std::string GetLBText(int index) const;
    int GetLBTextLen(int index) const;
    int FindString(int startAfter, const char* prefix) const;
    int FindStringExact(int startAfter, const char* text) const;
    int SelectString(int startAfter, const char* prefix);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetItemHeight(int index, UINT height);
    int GetItemHeight(int index) const;
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    int SetDroppedWidth(UINT width);
    BOOL LimitText(int max);

    // Model: what a user picking an entry does (CBN_SELCHANGE, CBN_SELENDOK).
    void Choose(int index);

protected:
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    int CompareForInsert(const std::string& text, int index);
};
