#pragma once
#include "toolkit/TwipsWidget.h"
#include <QLineEdit>
#include <functional>

namespace qs {

// A one-line text box with a key filter. Before a typed character reaches the
// box, the filter sees its character code (13 for Enter, 8 for Backspace) and
// may change it or set it to 0 to drop the key. Keys that type no character
// (arrows, Delete) do not pass through the filter.
class TextBox : public TwipsWidget<QLineEdit> {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent, const QString& text = {});

    std::function<void(int& keyAscii)> keyPress;

    QString Text() const { return text(); }
    void setTextValue(const QString& value) { setText(value); }

    QColor BackColor() const { return palette().color(QPalette::Base); }
    QColor ForeColor() const { return palette().color(QPalette::Text); }
    void setBoxColors(const QColor& back, const QColor& fore);

    // Feeds one character code through the filter and into the box, as a key
    // press of the learner would. Used by the key handler and by tests.
    void typeKey(int keyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace qs
