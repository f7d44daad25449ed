/*
 * Loads and saves the progress file and tells the player about failures. The outcome of a read
 * decides, through generalDataWritable, whether later writes reach the disk, so the read belongs
 * before the first write.
 */
#include "context/general_data.h"

#include "context/dialogs.h"

namespace varnholt {

bool ReadGeneralData(Game& game) {
    const auto file = game.folders.UserFile(kGeneralDataFileName);
    GeneralDataReadResult result = ReadGeneralDataFile(file);
    game.general = result.data;
    switch (result.status) {
    case GeneralDataStatus::Read: game.generalDataWritable = true; return true;
    // The flag is set first because WriteGeneralData does nothing while it is false; the return
    // value is then that of the write.
    case GeneralDataStatus::Missing:
    case GeneralDataStatus::SwitchesMissing: game.generalDataWritable = true; return WriteGeneralData(game);
    case GeneralDataStatus::Failed:
        game.generalDataWritable = false;
        ShowFileError(game, "The progress file \"" + file.string() + "\" could not be read: " + result.error +
                                ".\nThe game starts with fresh progress and leaves that file as it is.");
        return false;
    }
    return true;
}

bool WriteGeneralData(Game& game, bool report) {
    // A skipped write counts as success, so no message appears for it.
    if (!game.generalDataWritable) return true;
    const auto file = game.folders.UserFile(kGeneralDataFileName);
    std::string error = WriteGeneralDataFile(file, game.general);
    if (error.empty()) return true;
    if (report)
        ShowFileError(game, "The progress file \"" + file.string() + "\" could not be written: " + error +
                                ".\nThe previous file, if any, is unchanged.");
    return false;
}

}  // namespace varnholt
