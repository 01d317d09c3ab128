#pragma once
#include <QString>
#include <QWidget>

namespace qs {

class ScreenHost;

// One screen of the program: a page of the one host window, 14910 by 10485
// twips, in the screens' pale blue. A screen is created once and never
// destroyed; leaving it only hides it, so its controls keep their state.
//
// The handlers: Form_Load runs once, right after creation (the screen
// registry calls it); Form_Activate at every showing; Form_Unload when the
// learner closes the window while this screen is shown.
class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(ScreenHost& host, const QString& caption);

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);

    // The window's top and left edges on the desktop, in twips. All screens
    // share the one host window, so the learner sees one window whose
    // content changes in place, wherever it was moved.
    int Top() const;
    int Left() const;
    void setTop(int twips);
    void setLeft(int twips);

    // Makes this the visible, active screen, then runs Form_Activate.
    void Show();
    void Hide();
    bool isShownScreen() const;

    // Repaints at once, so that the state shows while a long step runs.
    void Refresh();

    ScreenHost& host() const { return host_; }

private:
    ScreenHost& host_;
    QString caption_;
};

} // namespace qs
