#pragma once
#include "platform/MessageBoxes.h"

namespace qs {

// Message boxes drawn by Qt, modal to the program's active window.
class QtMessageBoxes final : public MessageBoxes {
public:
    void showMessage(const QString& title, const QString& text, MessageIcon icon) override;
    bool askYesNo(const QString& title, const QString& text) override;
};

} // namespace qs
