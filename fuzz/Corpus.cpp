#include "Corpus.h"

#include "platform/Text.h"
#include "platform/TextFile.h"

#include <filesystem>
#include <set>

namespace orvandel {

namespace {

namespace fs = std::filesystem;

/// The contents of the files in and below a folder, in an order that does not depend on the file system.
Lines readAll(const std::string& folder, std::string_view extension)
{
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension)
            paths.insert(entry.path());
    }
    Lines contents;
    std::ranges::transform(paths, std::back_inserter(contents),
                           [](const std::string& path) { return readFile(path); });
    return contents;
}

/// Takes a string literal, whose opening quote has been read, off the front of `code`.
std::string takeLiteral(std::string_view& code)
{
    std::string text;
    for (; !code.empty() && code.front() != '"'; code = from(code, 1)) {
        if (code.front() != '\\' || code.size() == 1) {
            text += code.front();
            continue;
        }
        code.remove_prefix(1);
        const auto escape = std::string_view("rnt").find(code.front());
        text += escape < 3 ? "\r\n\t"[escape] : code.front();
    }
    code = from(code, 1);
    return text;
}

/// The lines in the string literals of some C++ code.
Lines textsIn(std::string_view code)
{
    Lines lines;
    for (auto quote = code.find('"'); quote != code.npos; quote = code.find('"')) {
        const char lead = quote > 0 ? code[quote - 1] : ' ';
        code.remove_prefix(quote + 1);
        if (lead == '\'')
            continue;
        std::string text;
        if (lead == 'R') {
            const auto closing = concat(')', before(code, '('), '"');
            code = after(code, '(');
            text = code.substr(0, code.find(closing));
            code = from(code, text.size() + closing.size());
        } else {
            text = takeLiteral(code);
        }
        for (const auto line : splitLines(text))
            lines.emplace_back(line);
    }
    return lines;
}

void addWords(Lines& words, const std::string& folder)
{
    std::set<std::string> found;
    for (const auto& code : readAll(folder, ".cpp")) {
        for (const auto& text : textsIn(code)) {
            if (!text.empty() && !contains(text, ' ') && !text.ends_with(".h"))
                found.insert(text);
        }
    }
    words.insert(words.end(), found.begin(), found.end());
}

} // namespace

Corpus::Corpus(const std::string& root)
{
    const auto isInstruction = [](const std::string& line) { return line.starts_with('!'); };
    const auto isSetting = [](const std::string& line) { return contains(line, '='); };
    for (const auto& code : readAll(root + "/tests", ".cpp")) {
        for (const auto test : split(code, "\nTEST")) {
            auto lines = textsIn(test);
            if (std::ranges::any_of(lines, isInstruction) || std::ranges::any_of(lines, isSetting))
                scripts.push_back(std::move(lines));
        }
    }
    for (const auto& macro : readAll(root + "/assets", ".vqm")) {
        const auto lines = splitLines(macro);
        scripts.emplace_back(lines.begin(), lines.end());
    }
    addWords(macroWords, root + "/src/macro");
    addWords(objectWords, root + "/src/objects");
    addWords(objectWords, root + "/src/plugins");
}

} // namespace orvandel
