#pragma once
#include "toolkit/TwipsWidget.h"
#include <QRadioButton>

namespace qs {

// An option button. The option buttons on one parent form one group:
// selecting one clears the others. Click is raised whenever the button
// becomes selected, by the learner or from code; an option can also be
// cleared from code, leaving none of its group selected. A press anywhere in
// its rectangle selects it, not only on its mark or its caption's text.
class OptionButton : public TwipsWidget<QRadioButton> {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent, const QString& caption = {});
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    void setValue(bool selected);

Q_SIGNALS:
    void Click();

protected:
    bool hitButton(const QPoint& pos) const override;
};

} // namespace qs
