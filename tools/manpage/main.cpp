// manpage-options: fills in a manual page's option list from the program's option table.
//
//   manpage-options game|settings TEMPLATE OUTPUT
//
// Copies TEMPLATE to OUTPUT with its line "@OPTION_TABLE@" replaced by one roff paragraph for each
// row of the table, and for the -h/--help and -v/--version options every Qt program adds (see
// startup/program_setup.cpp).

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "files/options.h"

namespace {

constexpr std::string_view kPlaceholder = "@OPTION_TABLE@";

// Text for a roff text line: backslashes and dashes of options escaped, and a leading dot or quote
// kept from being read as a request.
std::string RoffText(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') out += "\\e";
        else if (c == '-' && ((i + 1 < text.size() && text[i + 1] == '-') || (i > 0 && text[i - 1] == '-')))
            out += "\\-";
        else out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string OptionName(std::string_view name) { return "\\-\\-" + RoffText(name); }

std::string OptionTable(std::span<const varnholt::OptionRow> rows) {
    std::ostringstream roff;
    for (const varnholt::OptionRow& row : rows) {
        roff << ".TP\n";
        if (row.valueName.empty()) roff << ".B " << OptionName(row.name) << "\n";
        else roff << ".BI " << OptionName(row.name) << " \" " << RoffText(row.valueName) << "\"\n";
        roff << RoffText(row.description) << "\n";
        if (!row.environment.empty())
            roff << "Without the option, the variable\n.B " << RoffText(row.environment) << "\ngives the value.\n";
    }
    roff << ".TP\n.BR \\-h \", \" \\-\\-help\nShow the options and stop.\n";
    roff << ".TP\n.BR \\-v \", \" \\-\\-version\nShow the version and stop.\n";
    return roff.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::string_view(argv[1]) != "game" && std::string_view(argv[1]) != "settings")) {
        std::fputs("usage: manpage-options game|settings TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    const auto rows = std::string_view(argv[1]) == "game" ? varnholt::GameOptionRows() : varnholt::SettingsOptionRows();
    std::ifstream in(argv[2]);
    if (!in) {
        std::fprintf(stderr, "manpage-options: cannot read %s\n", argv[2]);
        return 1;
    }
    std::ostringstream page;
    bool replaced = false;
    for (std::string line; std::getline(in, line);) {
        if (line == kPlaceholder) {
            page << OptionTable(rows);
            replaced = true;
        } else {
            page << line << "\n";
        }
    }
    if (!replaced) {
        std::fprintf(stderr, "manpage-options: %s has no line %s\n", argv[2], kPlaceholder.data());
        return 1;
    }
    std::ofstream out(argv[3]);
    out << page.str();
    if (!out.flush()) {
        std::fprintf(stderr, "manpage-options: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
