/*
 * Finds the local README that serves as the game's page and opens addresses in the browser, with a
 * notice when that fails.
 */
#include "context/game_page.h"

#include <system_error>

#include "context/dialogs.h"
#include "context/game.h"

namespace varnholt {

std::string ReadmeAddress(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return {};
    std::error_code ec;
    const std::filesystem::path data = std::filesystem::absolute(dataFolder, ec);
    if (ec) return {};
    // The first match wins: /usr/share/varnholt gives /usr/share/doc/varnholt/README.md, while
    // /src/build/data falls through to /src/README.md.
    for (const std::filesystem::path& candidate :
         {data.parent_path() / "doc" / "varnholt" / "README.md", data.parent_path().parent_path() / "README.md"}) {
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.lexically_normal().string();
    }
    return {};
}

void OpenGamePage(Game& game, const std::string& address) {
    if (address.empty()) {
        ShowNotice(game, kNoGamePage);
        return;
    }
    if (!game.port.OpenUrl(address)) ShowNotice(game, kNoBrowser + address);
}

}  // namespace varnholt
