#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Runs a form's activation steps when it is shown, and again when it becomes active after
// another form of this program was active. Not when the user merely comes back from another
// program (that would throw away edits not yet applied), nor on return from a message box or
// a chooser, which are no forms.
class Activation : public QObject {
public:
    Activation(QWidget* form, std::function<void()> steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_form;
    std::function<void()> m_steps;
    bool m_ranForShow = false;
};
