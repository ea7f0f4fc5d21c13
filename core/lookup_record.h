#pragma once

#include <string>
#include <string_view>

#include "core/lookup_session.h"
#include "core/message_text.h"

namespace ampacity {

// The lookup in force as plain text that stands on its own, for the clipboard, a print or a
// share: the code edition, the table and what it covers, the size and its ampacity, each
// factor with its table and step, the corrected ampacity as the display writes it, and the
// link to the same lookup on the page at pageAddress.
std::string LookupRecord(const LookupSession& session, std::string_view pageAddress,
                         const Translate& tr);

}  // namespace ampacity
