/*
 * Shows each message in a short-lived box whose exec() holds the caller until it is closed.
 */
#include "platform/QtMessageBoxes.h"
#include <QApplication>
#include <QMessageBox>

namespace qs {

void QtMessageBoxes::showMessage(const QString& title, const QString& text, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                    text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtMessageBoxes::askYesNo(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    // Escape counts as No, the box's only button with a rejecting role, so it gives false.
    return box.exec() == QMessageBox::Yes;
}

} // namespace qs
