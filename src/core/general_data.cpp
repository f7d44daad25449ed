/*
 * Loads the player's progress into game.general and saves it again, reporting failures in a
 * dialog. The read decides through generalDataWritable whether later writes happen at all, so it
 * has to run first.
 */
#include "core/general_data.h"

#include "core/dialogs.h"

namespace varnholt {

void ReadGeneralData(Game& game) {
    const auto file = game.folders.UserFile(kGeneralDataFileName);
    GeneralDataReadResult result = ReadGeneralDataFile(file);
    game.general = result.data;
    switch (result.status) {
    case GeneralDataStatus::Read: game.generalDataWritable = true; break;
    case GeneralDataStatus::Missing:
    case GeneralDataStatus::SwitchesMissing:
        // Must be set before the call below, which returns at once while the flag is false.
        game.generalDataWritable = true;
        WriteGeneralData(game);
        break;
    case GeneralDataStatus::Failed:
        game.generalDataWritable = false;
        ShowFileError(game, "The progress file \"" + file.string() + "\" could not be read: " + result.error +
                                ".\nThe game starts with fresh progress and leaves that file as it is.");
        break;
    }
}

void WriteGeneralData(Game& game) {
    // After a failed read nothing is written, so fresh progress cannot replace the file that could
    // not be read.
    if (!game.generalDataWritable) return;
    const auto file = game.folders.UserFile(kGeneralDataFileName);
    std::string error = WriteGeneralDataFile(file, game.general);
    if (!error.empty())
        ShowFileError(game, "The progress file \"" + file.string() + "\" could not be written: " + error +
                                ".\nThe previous file, if any, is unchanged.");
}

}  // namespace varnholt
