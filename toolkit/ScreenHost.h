#pragma once
#include "toolkit/Screen.h"
#include <QPointer>
#include <QWidget>

namespace qs {

// The program's one top-level window. Every screen is a page of it; the
// shown page gives the window its caption. Closing the window runs the
// shown screen's unload handler, which ends the program.
class ScreenHost : public QWidget {
    Q_OBJECT
public:
    ScreenHost();

    QWidget* pageArea() { return this; }
    Screen* current() const { return current_; }

    // Shows the page, makes it the current one and the window visible and active.
    void present(Screen* screen);
    // Hides the page; the window stays until another page is shown.
    void withdraw(Screen* screen);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<Screen> current_;
};

} // namespace qs
