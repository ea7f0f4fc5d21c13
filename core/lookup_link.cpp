#include "core/lookup_link.h"

#include <array>

namespace ampacity {
namespace {

struct LinkKey {
  std::string_view Name;
  int LookupLink::*Field;
};

// In the order a link is written.
constexpr std::array<LinkKey, 6> kKeys = {{
    {"material", &LookupLink::Material},
    {"installation", &LookupLink::Installation},
    {"insulation", &LookupLink::Insulation},
    {"ambient", &LookupLink::Ambient},
    {"conductors", &LookupLink::Conductors},
    {"size", &LookupLink::Size},
}};

constexpr std::size_t kMaxDigits = 3;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::optional<int> WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > kMaxDigits) return std::nullopt;
  if (text.size() > 1 && text.front() == '0') return std::nullopt;
  int number = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

std::string LinkText(const LookupLink& link) {
  std::string text = "?";
  for (const LinkKey& key : kKeys) {
    if (text.size() > 1) text += '&';
    text += key.Name;
    text += '=';
    text += std::to_string(link.*key.Field);
  }
  return text;
}

std::optional<LookupLink> ParseLink(std::string_view query) {
  if (query.empty() || query.front() != '?') return std::nullopt;
  query.remove_prefix(1);
  LookupLink link;
  std::array<bool, kKeys.size()> seen{};
  std::size_t parts = 0;
  for (;;) {
    const std::size_t end = query.find('&');
    const std::string_view part = query.substr(0, end);
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos || ++parts > kKeys.size()) return std::nullopt;
    const std::string_view name = part.substr(0, equals);
    std::size_t k = 0;
    while (k < kKeys.size() && kKeys[k].Name != name) ++k;
    if (k == kKeys.size() || seen[k]) return std::nullopt;
    const std::optional<int> value = WholeNumber(part.substr(equals + 1));
    if (!value) return std::nullopt;
    seen[k] = true;
    link.*kKeys[k].Field = *value;
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  if (parts != kKeys.size()) return std::nullopt;
  return link;
}

}  // namespace ampacity
