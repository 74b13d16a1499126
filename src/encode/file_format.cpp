#include "encode/file_format.h"

namespace {

bool SameIgnoringAsciiCase(std::string_view a, std::string_view lower) {
  if (a.size() != lower.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

std::string_view ExtensionOf(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
  const std::size_t dot = base.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  return base.substr(dot + 1);
}

const FileFormatRow* FormatRowWithExtension(std::string_view name,
                                            std::span<const FileFormatRow> table) {
  const std::string_view extension = ExtensionOf(name);
  if (extension.empty()) return nullptr;
  for (const FileFormatRow& row : table) {
    if (SameIgnoringAsciiCase(extension, row.extension)) return &row;
  }
  return nullptr;
}

const FileFormatRow* FormatRowOfOutput(std::string_view name, std::string& error,
                                       std::span<const FileFormatRow> table) {
  if (ExtensionOf(name).empty() && !table.empty()) return &table.front();
  if (const FileFormatRow* row = FormatRowWithExtension(name, table)) return row;
  error = "'" + std::string(name) + "': no picture format has the extension '." +
          std::string(ExtensionOf(name)) +
          "' (known: " + ExtensionList([](const FileFormatRow&) { return true; }, table) + ")";
  return nullptr;
}
