/*
 * Turns a protobuf message into log text with its secret strings masked. LogText makes a copy, and
 * Blank walks that copy by reflection, asking IsHidden about fields and calling itself for nested
 * messages. The caller's message is never changed.
 */
#include "protocol/LogText.h"

#include <google/protobuf/descriptor.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace zorvan {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Passwords, session and login tokens, the per-battle key, and store receipts (which carry purchase tokens that can
// be replayed).
constexpr std::array<std::string_view, 8> kHiddenFields = {"Password", "Token",       "SessionToken",  "Secret",
                                                           "Key",      "ReceiptJson", "ReceiptBase64", "ReceiptId"};
constexpr std::string_view kBlank = "***";

bool IsHidden(const FieldDescriptor& field) {
    // Blank writes a string into what it hides, so a numeric field stays readable even under a
    // listed name. Bytes fields share this C++ type and are covered.
    if (field.cpp_type() != FieldDescriptor::CPPTYPE_STRING) {
        return false;
    }
    for (std::string_view name : kHiddenFields) {
        // The whole name has to match, case included, so a secret field with a new name needs its
        // own entry in the list.
        if (field.name() == name) {
            return true;
        }
    }
    return false;
}

void Blank(Message& message) {
    const auto* reflection = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // ListFields leaves out unset fields, so they do not turn into "***".
    reflection->ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field->is_repeated()) {
                for (int i = 0; i < reflection->FieldSize(message, field); ++i) {
                    Blank(*reflection->MutableRepeatedMessage(&message, field, i));
                }
            } else {
                Blank(*reflection->MutableMessage(&message, field));
            }
        } else if (IsHidden(*field)) {
            if (field->is_repeated()) {
                for (int i = 0; i < reflection->FieldSize(message, field); ++i) {
                    // Each element is masked on its own, so two values show as two "***" and the
                    // count stays visible.
                    reflection->SetRepeatedString(&message, field, i, std::string(kBlank));
                }
            } else {
                reflection->SetString(&message, field, std::string(kBlank));
            }
        }
    }
}

} // namespace

std::string LogText(const Message& message) {
    // New makes an empty message of the same concrete type, which is known here only through the
    // base class.
    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    // Fields this build does not know cannot be told apart from secrets, so they never reach the log.
    copy->DiscardUnknownFields();
    Blank(*copy);
    return copy->ShortDebugString();
}

} // namespace zorvan
