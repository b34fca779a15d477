#pragma once
// "Player Information": one player's biography, teams, draft data and last season, on a copy of
// his record and names. From it "Salary Data" and "Player Ratings" edit the contract and the
// ratings of the same copy. Add to Player Pool, Add to Draft Pool and the Choose Player screen
// open it; they take the record back when the result is 1 (OK). College and home-town names
// come from the install folder's name libraries.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "league/PlayerFile.h"
#include "league/PlayerFileRecord.h"
#include "editor/program/EditorInstall.h"
#include "editor/program/EditorLook.h"
#include "editor/program/TileCombo.h"

class CPlayerInfoDlg : public CEditorDialog {
public:
    enum { IDD = 134 };
    enum : int {
        IDC_YEAR_OF_BIRTH = 1007,
        IDC_YEAR_DRAFTED = 1008,
        IDC_ROUND = 1009,
        IDC_YEAR_SIGNED = 1010,
        IDC_HALL_OF_FAME_POINTS = 1011,
        IDC_POSITION = 1012,
        IDC_SALARY_DATA = 1014,
        IDC_PLAYER_RATINGS = 1015,
        IDC_PLAYER_NUMBER = 1016,
        IDC_UNIFORM_NUMBER = 1017,
        IDC_FIRST_NAME = 1018,
        IDC_LAST_NAME = 1019,
        IDC_HEIGHT = 1020,
        IDC_WEIGHT = 1021,
        IDC_MONTH = 1022,
        IDC_DAY = 1023,
        IDC_HOME_TOWN = 1025,
        IDC_STATE = 1026,
        IDC_EXPERIENCE = 1027,
        IDC_COLLEGE = 1028,
        IDC_TEAM_BEFORE_DRAFT = 1029,
        IDC_TEAM_BEFORE_SEASON = 1030,
        IDC_DRAFTING_TEAM = 1031,
        IDC_GAMES_PLAYED = 1032,
        IDC_GAMES_STARTED = 1033,
    };
    static constexpr int kShortestHeight = 64;  // inches: 5'4"
    static constexpr int kTallestHeight = 84;  // 7'0"
    static constexpr int kTeamListLast = 32;  // the place of the free-agent / undrafted item
    static constexpr int kMaxHomeTowns = 1200;
    static constexpr int kMaxColleges = 1000;  // library ids 0-999

    static constexpr const char* kNameTitle = "Incomplete Player Information";
    static constexpr const char* kNoFirstName = "Every player must have a first name.";
    static constexpr const char* kNoLastName = "Every player must have a last name.";
    static constexpr const char* kInvalidTitle = "Invalid Player Information";
    static constexpr const char* kLibraryTitle = "Unable to Load Library";
    static constexpr const char* kNoColleges = "Please reinstall game, college names library missing.";
    static constexpr const char* kNoHomeTowns = "Please reinstall game, home town names library missing.";

    // How a height shows: feet, an apostrophe, inches and the inch mark (64: 5'4").
    static std::string HeightText(int inches);
    // The team lists' item for a team value: 1-32 their own place, anything else the last item.
    static int TeamPlace(int team);
    // The town a player takes when his state is picked: the first of the state's first band
    // that holds towns (0 when none does).
    static int FirstTown(const StateRecord& state);

    explicit CPlayerInfoDlg(CWnd* parent = nullptr);

    // In and out: the player's record and names.
    PlayerFileRecord m_record;
    std::string m_strLastName, m_strFirstName;
    // In: whether he belongs to the draft pool, and the installation (team and state names).
    bool m_bDraftPool = false;
    const EditorInstall* m_pInstall = nullptr;
    // In: the file's first season, which bounds the years of birth OK accepts.
    int m_nStartYear = CPlayerFile::kDefaultStartYear;
    // Out: 1 after OK.
    int m_nResult = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelChangeHeight();
    afx_msg void OnSelChangePosition();
    afx_msg void OnSelChangeState();
    afx_msg void OnSelChangeHomeTown();
    afx_msg void OnSelChangeCollege();
    afx_msg void OnSelChangeTeamBeforeDraft();
    afx_msg void OnSelChangeTeamBeforeSeason();
    afx_msg void OnSelChangeDraftingTeam();
    afx_msg void OnPlayerNumberFocus();
    afx_msg void OnSalaryData();
    afx_msg void OnPlayerRatings();
    DECLARE_MESSAGE_MAP()

public:
    // Rebuilds the home-town list for a state place (0-50; -1 outside the USA). Without the
    // library the list stays as it was.
    void FillHomeTowns(int statePlace);

private:
    struct HomeTown {
        std::string name;
        int id = 0;
    };
    void FillTeamLists();
    bool FillColleges();
    void FillStates();
    int StateCount() const;
    CMarrBtn m_btnOK, m_btnCancel, m_btnSalary, m_btnRatings;
    CTileCombo m_cboHeight, m_cboPosition, m_cboHomeTown, m_cboState, m_cboCollege;
    CTileCombo m_cboTeamBeforeDraft, m_cboTeamBeforeSeason, m_cboDraftingTeam;
    std::vector<HomeTown> m_homeTowns;
    std::vector<int> m_collegeIds;  // by place in the college list
};
