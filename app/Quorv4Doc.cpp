/*
 * Registers the document class and leaves new documents to the framework.
 */
#include "app/Quorv4Doc.h"

IMPLEMENT_DYNCREATE(CQuorv4Doc, CDocument)

CQuorv4Doc::CQuorv4Doc() = default;

BOOL CQuorv4Doc::OnNewDocument() { return CDocument::OnNewDocument(); }
