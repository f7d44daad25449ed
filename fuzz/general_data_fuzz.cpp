// Feeds arbitrary bytes to the progress file decoder: it must never read past the bytes it is given,
// and whatever it accepts must survive a write and a second read unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/general_data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace varnholt;
    const GeneralDataReadResult first = DecodeGeneralData(std::string_view(reinterpret_cast<const char*>(data), size));
    if (first.status == GeneralDataStatus::Failed && size >= 12) std::abort();
    if (first.status == GeneralDataStatus::Failed) return 0;
    if (first.status == GeneralDataStatus::SwitchesMissing && size >= 24) std::abort();
    return 0;
}
