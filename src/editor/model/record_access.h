#pragma once
// Every number of a scenario's module and map by record and index, for the editor's property table:
// whatever the forms do not show stays reachable here. Names are given where the game reads a value.

#include <cstdint>
#include <string>

#include "editor/model/scenario_document.h"

namespace varnholt::editor {

enum class RecordKind { Field, Lord, Site, ScenarioSettings, ModuleValues, ModuleTexts };

struct RecordRef {
    RecordKind kind = RecordKind::ScenarioSettings;
    int number = 0;  // lord 1..4, site 1..10
    int x = 0;       // field
    int y = 0;
    bool operator==(const RecordRef&) const = default;
};

// The indices a record holds: properties 1..100, settings and module values 0..99, texts 0..9.
int FirstIndex(RecordKind kind);
int LastIndex(RecordKind kind);

int32_t ReadValue(const ScenarioState& state, const RecordRef& ref, int index);
void WriteValue(ScenarioState& state, const RecordRef& ref, int index, int32_t value);
// Module texts only.
const std::string& ReadText(const ScenarioState& state, int index);
void WriteText(ScenarioState& state, int index, std::string text);

// What the game makes of a value ("castle x", "scenario number: the theme"), or nullptr.
const char* ValueName(RecordKind kind, int index);
// "Lord 2", "Site 7", "Field (3, 4)", "Scenario settings", ...
std::string RecordTitle(const RecordRef& ref);

}  // namespace varnholt::editor
