/*
 * Shows the latest event's text behind a fixed prefix, replacing the one before; without a label
 * the text is dropped.
 */
#include "SignalLog.h"

#include "engine/text/Label.h"

namespace zorvan {

void SignalLog::Reflect(TypeBuilder<SignalLog>& type) {
    type.Field("log", &SignalLog::log).Method("Note", &SignalLog::Note);
}

void SignalLog::Note(std::string text) {
    if (Label* label = log.Get()) {
        label->text = "イベント：" + text;
    }
}

} // namespace zorvan
