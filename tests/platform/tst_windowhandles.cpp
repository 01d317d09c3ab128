// The window handles that the program hands to the media device and the
// help viewer: one table shared by every copy, and no handle that outlives
// its widget.
#include "platform/WindowHandles.h"
#include <QtTest>
#include <memory>

using namespace qs;

class WindowHandlesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachWidgetKeepsOneHandleOfItsOwn()
    {
        WindowHandles handles;
        QWidget a, b;
        const WindowHandle ha = handles.handleOf(&a);
        const WindowHandle hb = handles.handleOf(&b);
        QVERIFY(ha != 0 && hb != 0 && ha != hb);
        QCOMPARE(handles.handleOf(&a), ha);
        QCOMPARE(handles.widgetOf(ha), &a);
        QCOMPARE(handles.widgetOf(hb), &b);
        QCOMPARE(handles.handleOf(nullptr), WindowHandle(0));
        QCOMPARE(handles.widgetOf(0), nullptr);
        QCOMPARE(handles.widgetOf(ha + 1), nullptr);
    }

    // A service keeps a copy made before the program handed out any handle.
    void copiesShareTheTable()
    {
        WindowHandles program;
        const WindowHandles service = program;
        WindowHandles moved = std::move(program);
        QWidget w;
        const WindowHandle h = moved.handleOf(&w);
        QCOMPARE(service.widgetOf(h), &w);
        WindowHandles again = service;
        QCOMPARE(again.handleOf(&w), h);
    }

    // A new widget often takes the place in memory of one just deleted; it
    // must not inherit that widget's handle.
    void aDeletedWidgetsHandleNamesNoWindow()
    {
        WindowHandles handles;
        auto first = std::make_unique<QWidget>();
        const QWidget* place = first.get();
        const WindowHandle old = handles.handleOf(first.get());
        first.reset();
        QCOMPARE(handles.widgetOf(old), nullptr);
        auto second = std::make_unique<QWidget>();
        const WindowHandle fresh = handles.handleOf(second.get());
        QVERIFY(fresh != 0 && fresh != old);
        QCOMPARE(handles.widgetOf(fresh), second.get());
        QCOMPARE(handles.widgetOf(old), nullptr);
        if (second.get() != place)
            qInfo("the new widget lies elsewhere in memory");
    }
};

QTEST_MAIN(WindowHandlesTest)
#include "tst_windowhandles.moc"
