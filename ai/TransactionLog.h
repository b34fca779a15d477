#pragma once
// The computer managers record their moves through the league's one transaction-log writer,
// which sits with the log itself so that the league rules below this folder reach it too.
#include "league/TransactionLog.h"
