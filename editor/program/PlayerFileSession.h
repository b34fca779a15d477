#pragma once
// CPlayerFileSession: the editor's working state behind its main window, with no window of its
// own. It holds the player table with the header values, the paths (the installed player file,
// the save path, the file being edited), the flags that say whether a file was opened, whether
// Save is barred and whether there are unsaved changes, the first free slot and the next player
// number, and which of the main window's commands are available. The main window asks the user
// and runs the screens; every change of state goes through one call here.
//
// Commands and what they make available:
//   start, New   Save, Save Under New Name, Statistics and Edit Player off; Add and Misc on
//   Open         Save off (barred for the installed file); the rest on, Add only with a free
//                slot, Edit Player only with a player
//   player added Save unless barred; Save Under New Name, Statistics, Edit Player on; Add off
//                once no slot is free
//   edited       Save when a file is open and Save is not barred (league settings too)
//   deleted      with none left Save, Save Under New Name and Edit Player off; else as edited
//   written      Save off
// The installed player file is recognised by the file itself, whatever path names it, and is
// never written. The draft order must give every team exactly one pick before a file is written.
#include <string>

#include "league/PlayerFile.h"

class CPlayerFileSession {
public:
    static constexpr const char* kSaveNotAllowedTitle = "Save Not Allowed";
    static constexpr const char* kInstalledFileText =
        "You are not allowed to overwrite the installed data file. Please choose a new name.";
    static constexpr const char* kDefaultSaveName = "play1.qdt";

    struct Commands {
        bool save = false;
        bool saveUnderNewName = false;
        bool statistics = false;
        bool add = true;  // both Add buttons
        bool editPlayer = false;
        bool miscellaneous = true;
    };

    CPlayerFile m_file;
    std::string m_strInstalledFile;  // <install folder>/players.qdt
    std::string m_strSavePath;  // where Save Under New Name starts
    std::string m_strCurrentFile;  // the file being edited ("" before the first Open)
    bool m_bFileOpened = false;
    bool m_bSaveBarred = true;
    bool m_bUnsaved = false;
    int m_nFirstFreeSlot = 0;
    int m_nNextPlayerNumber = 1;
    Commands m_commands;
    const std::string* m_pTeamNames = nullptr;  // 32, for messages about the draft order

    // The paths for an installation and the state of an empty table.
    void Begin(const std::string& installFolder, const std::string& universeFolder);
    // Empties the table and returns to the start state (the installed-file path stays).
    void New();
    // Reads the file; on failure the message is filled and nothing changes.
    bool Open(const std::string& path, PlayerFileMessage* failure);
    // Writes the table to the current file.
    bool Save(PlayerFileMessage* failure);
    // Writes the table to a new path, which becomes the save path and the current file.
    bool SaveUnderNewName(const std::string& path, PlayerFileMessage* failure);

    // A new record for Add to Player Pool (draftPool false) or Add to Draft Pool.
    PlayerFileRecord NewRecord(bool draftPool) const;
    // Stores an accepted new player in the first free slot; false when no slot is free.
    bool Add(const PlayerFileRecord& record, const std::string& lastName, const std::string& firstName);
    // After the Player Information screen of an Add, whether or not it stored a player.
    void AddFinished();
    void Edited();
    void Deleted();  // the Choose Player screen cleared one slot
    // The league settings came back from their screen; changed tells whether any differs.
    void SettingsChanged(bool changed);

    bool IsInstalledFile(const std::string& path) const;
    // Why the draft order cannot be written ("" when every team picks exactly once).
    std::string DraftOrderProblem() const;

private:
    bool WriteTo(const std::string& path, PlayerFileMessage* failure);
    void Recompute(bool afterOpen);
};
