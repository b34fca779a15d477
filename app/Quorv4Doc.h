#pragma once
// CQuorv4Doc: the document the single-document template needs. It holds no data (the view
// owns the league) and is never marked modified, so nothing ever asks to save it.
#include "platform/Frame.h"

class CQuorv4Doc : public CDocument {
    DECLARE_DYNCREATE(CQuorv4Doc)
public:
    CQuorv4Doc();
    BOOL OnNewDocument() override;
    void Serialize() override {}
};
