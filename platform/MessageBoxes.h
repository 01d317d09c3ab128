#pragma once
#include <QString>

namespace qs {

enum class MessageIcon { None, Error };

// Modal message boxes. The program shows two kinds: an OK box with the error
// icon or none, and a Yes/No question without icon whose default is Yes.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Returns when the learner has closed the box.
    virtual void showMessage(const QString& title, const QString& text, MessageIcon icon) = 0;
    // True when the learner answered Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
};

} // namespace qs
