#pragma once
// Makes the object that first carries a template control of a kind.
#include <memory>
#include "platform/DialogTemplate.h"
#include "platform/Wnd.h"

std::unique_ptr<CWnd> MakeControlObject(Ctl kind);
WndKind WndKindOf(Ctl kind);
