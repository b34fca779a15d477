#pragma once
// CTradeDlg, "Trade Players and Draft Picks": the user puts together a trade between his team
// and one computer team, up to five players or draft picks from each side. Both teams' players
// under contract and picks are listed, with a cap and needs panel for each team; the screen
// opens the player report, the scouts' recommendations, the league's cap and needs list, the
// shop-player inquiry and the scout's view of the opponent. Offer Trade lets the opposing
// general manager judge the proposal, and a trade he accepts is made as soon as the user
// confirms it. The Roster Commands window and the amateur draft open it empty; the e-mail window
// opens it filled with a computer manager's offer and reads back whether the offer was answered.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/ComputerManager.h"
#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "roster/RosterScreen.h"

// A draft pick as trades name it: its pick code is years ahead x 1000 + round index x 100 +
// the team whose slot it is (that team stays the same when the pick changes hands).
struct TradePick {
    static constexpr int kDrafts = 3;  // the coming draft and the two after it
    int yearsAhead = 0;  // 0 the coming draft
    int round = 0;  // index 0-6
    int team = 0;  // 0-31

    static TradePick FromCode(int code) { return {code / 1000, code / 100 % 10, code % 100}; }
    int Code() const { return yearsAhead * 1000 + round * 100 + team; }
    bool Valid() const {
        return yearsAhead >= 0 && yearsAhead < kDrafts && round >= 0 && round < LeagueState::kRounds && team >= 0 &&
            team < TeamRecord::kTeams;
    }
};

class CTradeDlg : public CRosterScreenDlg {
public:
    enum { IDD = 177 };
    // Controls in template order: the user's side, the opponent's side, the commands.
    enum {
        IDC_USER_TEAM = 1173,
        IDC_USER_ROSTER = 1175,
        IDC_USER_PLAYER_INFO = 1179,
        IDC_USER_ADD_REMOVE = 1181,
        IDC_SHOP_PLAYER = 1171,
        IDC_USER_TRADE = 1177,
        IDC_USER_PANEL = 1183,
        IDC_OPPONENT = 1174,
        IDC_OPPONENT_ROSTER = 1176,
        IDC_OPPONENT_PLAYER_INFO = 1180,
        IDC_OPPONENT_ADD_REMOVE = 1182,
        IDC_SCOUT_OPPONENT = 1170,
        IDC_OPPONENT_TRADE = 1178,
        IDC_OPPONENT_PANEL = 1184,
        IDC_RECOMMEND = 1185,
        IDC_CAP_NEEDS_LIST = 1172,
        IDC_OFFER_TRADE = 1186,
    };
    enum Side { kUser, kOpponent, kSides };
    enum { kColPlayer, kColPos, kColSalary, kColExp, kRosterColumns };
    static constexpr int kMaxItems = 5;  // items a side may give
    static constexpr int kNone = -1;
    static constexpr int kPickIcon = 103, kRoomIcon = 109, kNeedIcon = 110;
    static constexpr int kTextSlot = 30;  // team nicknames
    static constexpr int kSchemeButtons = 10;  // every button of the screen

    CTradeDlg();
    ~CTradeDlg() override;
    static const DialogTemplate& Template();

    // ---- Inputs, set before the modal run ----
    LeagueBlocks* m_pBlocks = nullptr;
    char m_szTeamName[32][kTextSlot] = {};  // nicknames
    int m_anTeamCity[32] = {};  // each team's city
    int m_nUserTeam = 0;
    int m_nOpponent = 0;  // the team shown first; for an incoming offer, the offering team
    bool m_bIncomingOffer = false;  // true while the trade lists hold a mailed offer as it came
    // Screens of other folders, handed in by the opener; their buttons stay disabled without them.
    // The player report over `players` at `position`; true when it changed a player.
    std::function<bool(const std::vector<int>& players, int position)> m_openPlayerReport;
    // The scouts' recommendations from the current rosters; true when a player was changed there.
    std::function<bool()> m_openRecommendations;

    // ---- In and out ----
    // Each side's items: for an incoming offer the items of the mail (a player index, or the
    // player count plus a pick code); after an evaluation the players of each slot. -1 empty.
    int m_anUserItems[kMaxItems] = {kNone, kNone, kNone, kNone, kNone};
    int m_anOpponentItems[kMaxItems] = {kNone, kNone, kNone, kNone, kNone};
    // The pick codes of each slot, set by an evaluation. -1 empty.
    int m_anUserPicks[kMaxItems] = {kNone, kNone, kNone, kNone, kNone};
    int m_anOpponentPicks[kMaxItems] = {kNone, kNone, kNone, kNone, kNone};

    // ---- Results ----
    bool m_bOfferAnswered = false;  // the incoming offer was answered, or refused as it now stood
    bool m_bTradeMade = false;

    // ---- Rules, callable without a window once the league is bound ----
    void BindLeague();
    // "Last[ Jr.], First", both cut when long.
    static std::string ListName(const std::string& last, const std::string& first, bool junior);
    std::string PlayerListName(int player) const;
    // The team's city name, a blank and its nickname.
    std::string TeamDisplayText(int team) const;
    // "3rd Rd Drft Pck" and, for the coming draft in free agency and the draft, its slot in
    // brackets, else the city abbreviation of another team's pick. `holder` is the side's team.
    std::string PickText(int code, int holder) const;
    // The pick's draft year.
    int PickDraftYear(int code) const;
    // The team's place (1-32) in the draft order, 0 when it has none.
    int DraftSlot(int team) const;
    bool IsPickItem(int item) const { return item >= Players(); }
    // Player rows before pick rows; then by name, group, salary or experience. Picks keep their
    // order by code, and tie with every row on the number columns.
    int CompareTradeRows(int itemA, int itemB, int column) const;
    int SortColumn() const { return m_nSortColumn; }

    // ---- Rules: the opposing general manager's judgment (personnel/TradeEvaluation.cpp) ----
    struct Verdict {
        bool accepted = false;  // go on to the confirmation
        bool notOwned = false;  // a side holds an item its team cannot give
        std::string title, text;  // the refusal
    };
    // The offer of the two trade lists (items in row order); fills the slots.
    Verdict EvaluateOffer(const std::vector<int>& userItems, const std::vector<int>& opponentItems);
    // The points of the coming draft's picks the team holds after giving and receiving picks.
    int DraftPointsAfterTrade(int team, const int gives[kMaxItems], const int receives[kMaxItems]) const;
    // The refusal of an offer that falls `shortfall` short of the value test (strength false)
    // or the team-strength test, worded for draft picks when `draft`.
    static const char* ShortfallMessage(bool strength, long long shortfall, bool draft);
    // ---- end rules: evaluation ----

    // ---- Rules: the trade made (personnel/TradeExecution.cpp) ----
    // Asks the user to confirm an accepted trade, then makes it; a refusal makes the opponent
    // more reluctant.
    void ExecuteTrade(const int userPlayers[kMaxItems], const int opponentPlayers[kMaxItems],
                      const int userPicks[kMaxItems], const int opponentPicks[kMaxItems]);
    // Every pick and player moved, each move logged.
    void MakeTradeMoves(const int userPlayers[kMaxItems], const int opponentPlayers[kMaxItems],
                        const int userPicks[kMaxItems], const int opponentPicks[kMaxItems]);
    void DeclineTrade();
    // ---- end rules: execution ----

    // ---- Rules: the cap and needs panels (personnel/TradeCapNeedsPanel.cpp) ----
    struct PanelRow {
        std::string label, value;
        int image = 0;
    };
    // Both panels for the two trade lists: room, draft cost, the trade's effect, three needs.
    void BuildCapPanels(const std::vector<int>& userItems, const std::vector<int>& opponentItems,
                        std::vector<PanelRow> panels[kSides]);
    // Points of the coming draft's pick of code round index x 100 + team.
    int PickCapCost(int code) const;
    // Points of every coming-draft pick the team owns.
    int DraftCapPoints(int team) const;
    const char* MoneyText(int amount);
    // "starting quarterback", "backup safety".
    static std::string NeedText(int need);
    // ---- end rules: cap and needs panels ----

    // ---- Rules: shopping a player (personnel/ShopPlayer.cpp) ----
    struct ShopInterest {
        std::string effect;  // on the user's cap room
        int interest[32] = {};  // by team; 0 none
        bool overCap[32] = {};
        bool Any() const;
    };
    ShopInterest ShopPlayerInterest(int player);
    // ---- end rules: shopping a player ----

    // ---- Rules: the scout's view of the opponent (personnel/ScoutOpponent.cpp) ----
    // The message's title and text.
    std::pair<std::string, std::string> ScoutOpponentAdvice() const;
    // ---- end rules: scout opponent ----

    CMarrList m_lstRoster[kSides];
    CMarrList m_lstTrade[kSides];
    CMarrList m_lstPanel[kSides];
    CMarrCombo m_cboOpponent;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    afx_msg void OnUserAddRemove();
    afx_msg void OnOpponentAddRemove();
    afx_msg void OnUserPlayerInfo();
    afx_msg void OnOpponentPlayerInfo();
    afx_msg void OnSelectOpponent();
    afx_msg void OnUserTeamFocus();
    afx_msg void OnRecommend();
    afx_msg void OnOfferTrade();
    afx_msg void OnCapNeedsList();
    afx_msg void OnShopPlayer();
    afx_msg void OnScoutOpponent();
    afx_msg void OnListClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnListItemChanged(NMHDR* hdr, LRESULT* result);
    afx_msg void OnListDoubleClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnRosterColumnClick(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    int Players() const;
    int Teams() const;
    int SideTeam(int side) const { return side == kUser ? m_nUserTeam : m_nOpponent; }
    // The items of a side's trade list in row order.
    std::vector<int> TradeItems(int side) const;
    void FillRoster(int side);
    void AddTradeRow(int side, int item);
    void ClearTradeList(int side);
    void AddRemove(int side);
    void PlayerInfo(int side);
    // After a screen changed a player of the side: its roster again, its trade list empty.
    void ResetSide(int side);
    void RefreshCapPanel();
    // Captions and enabled buttons from the modes and selections.
    void UpdateControls();
    void AfterTrade();
    int SideOfControl(UINT_PTR id, bool* tradeList) const;

    std::vector<std::string> m_rowNames;  // list names by player, then the seven pick names
    std::unique_ptr<TeamNeedsTable> m_pNeeds;
    bool m_bAdding[kSides] = {true, true};  // adding: the roster list was clicked last
    int m_nSelected[kSides] = {kNone, kNone};  // the item of the side's latest click
    int m_nSortColumn = kColPlayer;
    char m_szMoney[32] = {};
    CMarrBtn m_buttons[kSchemeButtons];
};
