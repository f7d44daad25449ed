// Feeds arbitrary text to the scenario source parser. A module or map it accepts, written back as
// source by the decompiler, must parse again to the same records.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/scenario_source.h"
#include "scenario/source_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace varnholt::scenario;
    std::vector<std::string> errors;
    const ScenarioSource source =
        ParseScenarioSource(std::string_view(reinterpret_cast<const char*>(data), size), errors);
    if (errors.size() > static_cast<std::size_t>(kMaxReportedErrors)) std::abort();
    if (!errors.empty()) return 0;
    if (source.sections.size() > static_cast<std::size_t>(kMaxSections)) std::abort();
    for (const Section& section : source.sections) {
        if (section.kind != SectionKind::Map && section.kind != SectionKind::Module) continue;
        const std::string encoded = EncodeSection(section);
        const std::string text = section.kind == SectionKind::Map ? FormatMap(section.name, *section.world)
                                                                  : FormatModule(section.name, section.module);
        // A module alone must name its files, as the decompiler always does.
        std::vector<std::string> again;
        const ScenarioSource reparsed = ParseScenarioSource(text, again);
        if (!again.empty() || reparsed.sections.size() != 1 || EncodeSection(reparsed.sections[0]) != encoded)
            std::abort();
    }
    return 0;
}
