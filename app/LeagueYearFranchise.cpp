#include "app/LeagueYear.h"

// Not carried out yet: the button stays disabled (see kActions in LeagueYear.cpp).
void CLeagueYear::SetTicketPrices() {}

// Not carried out yet: the button stays disabled (see kActions in LeagueYear.cpp).
void CLeagueYear::MakeStadiumProposal() {}
