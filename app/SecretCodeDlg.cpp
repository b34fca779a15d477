/*
 * Turns a typed word into a change of the league's records. OnOK reads the edit box, LookUp finds
 * the word's row and column in kCodes, and Apply takes the row as the team and the column as the
 * effect. LookUp and Apply touch no window, so they work without the dialog. The league and the
 * colours are borrowed through m_pBlocks and m_pColors, and OnOK and the set-up accept null for
 * either.
 */
#include "app/SecretCodeDlg.h"
#include "controls/SchemeColors.h"

#include <algorithm>

#include "platform/Gdi.h"

namespace {
constexpr int IDC_CODE = 1582;
constexpr int kMin = 375, kMax = 625;

const DialogTemplate kSecretCode = {CSecretCodeDlg::IDD,
                                    "Enter Secret Code",
                                    {0, 0, 150, 50},
                                    {"Arial", 8},
                                    {
                                        {IDC_CODE, Ctl::Edit, {7, 7, 136, 14}, "", ES_AUTOHSCROLL},
                                        {IDOK, Ctl::Button, {40, 29, 70, 14}, "OK", BS_OWNERDRAW},
                                    },
                                    DS_CENTER};

// 32 teams x (raise, lower, loyalty).
const char* const kCodes[32][3] = {
    {"TorvanQuildeck", "BexumKolvarta", "CrintoFazelby"},
    {"DuvelMarkwesten", "EqualynTorbisch", "FazoltQuimby"},
    {"GrumWixley", "HolvikDrast", "IzmaQuentov"},
    {"JorvickSandemoxa", "KelpTruvo", "LuzBraxel"},
    {"Mortavix", "Nexilume", "Ostravik"},
    {"PaxtQuiddler", "VrostLimbex", "RuxaboTelvind"},
    {"SkelbyOrvantix", "TwazeKulbro", "UbbTremvalk"},
    {"VaxoDrumlek", "WimbleZorkas", "XantoBrivel"},
    {"Yorbizax", "ZelkanDromwaxity", "QuibertLNovax"},
    {"BrimsVelox", "CubiaTrexom", "DrovaSilmek"},
    {"EvolbaQuirnet", "FulmoZaxby", "GastovinQuelm"},
    {"ZQBrux", "HurbaxMelvintozo", "IlkoVurdz"},
    {"QeVurb", "Tozvalb", "Vexiku"},
    {"JulmoxTarvby", "KivoDrambexul", "LurzTemvax"},
    {"MuxQalvor", "NobrelZivquat", "OxvelBrimta"},
    {"PulzoQervand", "QuvZilmor", "SwivaTulbexquand"},
    {"Obrulix", "Quelmzov", "Tramvizelk"},
    {"UvelaKrimb", "WozmiQulax", "XolbTruvi"},
    {"YabvornMixle", "ZembulaKrostiv", "BurvaxTolquim"},
    {"CulvartiMozbek", "DwimTulvo", "ErvumbaltQuixoden"},
    {"FuzmoVrilt", "GlovzaTerbim", "HuxbaQilm"},
    {"Quimvexol", "Dulbmaz", "Zokimba"},
    {"IvbZelnok", "JulvoQBrimex", "KozVurbelix"},
    {"LumbQezvio", "MixovaTurb", "NulbaQeVixt"},
    {"OzbQulvi", "PrumVezlo", "QuxTalvemi"},
    {"RubzoliQuemvart", "SavbumeQilzo", "TuvimZalquobed"},
    {"UlzabvQuMixe", "VulmbazoqerTivsox", "WoxbiQalvun"},
    {"XulbaZomvikeq", "YivbQuZol", "ZabVuxQilmor"},
    {"BixvolaQuzemt", "DulzavikQoTrembi", "QuvemZilb"},
    {"FolbiQuvzam", "GumzVilox", "HivbozQulm"},
    {"Bulvaze", "Quiznob", "Vomlux"},
    {"JurvixQelmo", "KubzaloVirqe", "LixvumQebralt"},
};

// An attribute above the floor moves by 100 and stays on the scale; one at the floor stays.
void Shift(int32_t& v, int by) {
    // From 600 a raise gives 625, not 700; from 420 a lowering gives 375. Since a value at 375 no
    // longer moves, raising after lowering does not bring the old ratings back.
    if (v > kMin) v = std::clamp(v + by, kMin, kMax);
}
}  // namespace

CSecretCodeDlg::CSecretCodeDlg() : CDialog(kSecretCode, nullptr) {}

BEGIN_MESSAGE_MAP(CSecretCodeDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

bool CSecretCodeDlg::LookUp(const std::string& word, int& team, int& effect) {
    // The column order of kCodes must match enum Effect: 0 raise, 1 lower, 2 loyalty. On a miss,
    // team and effect keep the values passed in.
    for (int t = 0; t < 32; ++t)
        for (int e = 0; e < 3; ++e)
            if (word == kCodes[t][e]) {
                team = t;
                effect = e;
                return true;
            }
    return false;
}

bool CSecretCodeDlg::Apply(LeagueBlocks& blocks, int team, int effect) {
    // A team index beyond the league's teams names no team record; nothing changes.
    if (!blocks.state || team < 0 || team >= blocks.state->TeamCount() || team >= static_cast<int>(blocks.teams.size()))
        return false;
    // Loyalty belongs to the team record, so this case ends before the player loop.
    if (effect == kLoyalty) {
        blocks.teams[static_cast<size_t>(team)].SetFanLoyalty(100);
        return true;
    }
    const int sign = effect == kRaise ? 1 : -1;
    for (PlayerRecord& p : blocks.players) {
        if (p.Team() != team) continue;
        // Overall moves by the player's experience at his current position, not by a flat 100:
        // with 30, an overall of 610 rises to 625 or falls to 580. Unlike Shift, this clamp also
        // lets a value at the floor rise.
        p.SetOverall(std::clamp(p.Overall() + sign * p.CurrentPositionExperience(), kMin, kMax));
        p.SetFutureOverall(std::clamp(p.FutureOverall() + sign * 100, kMin, kMax));
        for (int w = kAttrBreakawaySpeed; w <= kAttrSpecialTeams; ++w) Shift(p[w], sign * 100);
        // Quarterbacks have further ratings in a separate table. The index is checked as well as
        // the position, so a player without a valid entry there gets only the changes above.
        const int qb = p.QuarterbackIndex();
        if (p.PositionGroup() == kGroupQB && qb >= 0 && qb < static_cast<int>(blocks.quarterbacks.size()))
            for (int w = QuarterbackRecord::kScreenPasses; w <= QuarterbackRecord::kTwoMinuteOffense; ++w)
                if (w != QuarterbackRecord::kScrambleFrequency)
                    Shift(blocks.quarterbacks[static_cast<size_t>(qb)][w], sign * 100);
    }
    return true;
}

BOOL CSecretCodeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const ColorScheme kNone{};
    // Without a scheme an empty one stands in, so the set-up below needs no null checks.
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_btnOK.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_edtCode.SubclassDlgItem(IDC_CODE, this);
    m_brushes.Make(c);
    return TRUE;
}

HBRUSH CSecretCodeDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // A null brush leaves the control to the base class.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CSecretCodeDlg::OnOK() {
    m_logic.m_pColors = m_pColors;
    char code[99] = {};
    // The size counts the closing zero, so at most 98 characters are read.
    m_edtCode.GetWindowText(code, sizeof code);
    int team = 0, effect = 0;
    if (m_pBlocks && LookUp(code, team, effect)) {
        Apply(*m_pBlocks, team, effect);
        m_logic.ShowMessage("The code has been employed", "Code", 0);
    }
    // The dialog closes after an unknown word too, without a message.
    EndDialog(IDOK);
}

void CSecretCodeDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}
