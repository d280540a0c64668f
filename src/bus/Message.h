#pragma once

#include <string_view>

namespace qm {

/// The id of a bus message, with the type of its payload:
/// `static constexpr Message<ProjectPtr> MSG_SAVE_PROJECT{"msg_save_project"};`
template <class Payload = void>
struct Message {
    std::string_view id;

    bool operator==(const Message&) const = default;
};

} // namespace qm
