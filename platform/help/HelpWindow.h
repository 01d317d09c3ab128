#pragma once
#include "platform/help/HelpReader.h"
#include <QMainWindow>

class QAction;

namespace qs {

class HelpBrowser;

// The help window: a tool window owned by the program's window, beside it
// and not modal, with Back, Forward and Contents above the page.
class HelpWindow final : public QMainWindow {
    Q_OBJECT

public:
    HelpWindow(QWidget* owner, const HelpReader& reader);

    // Shows the topic of the file in this window and brings the window up;
    // the first time, the window is placed beside its owner.
    void display(const QString& file, const QString& topic);

    HelpBrowser* browser() const { return browser_; }
    QAction* backAction() const { return back_; }
    QAction* forwardAction() const { return forward_; }
    QAction* contentsAction() const { return contents_; }

private:
    void placeBesideOwner();
    void updateCaption();

    HelpBrowser* browser_;
    QAction* back_;
    QAction* forward_;
    QAction* contents_;
    bool placed_ = false;
};

} // namespace qs
