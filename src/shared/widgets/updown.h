#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

// An up-down spin control that writes its value into a buddy field as decimal text, like the
// classic control. QSpinBox cannot hold what the field rules allow ("-5", "0.5").
class UpDown : public QWidget {
    Q_OBJECT

public:
    UpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent = nullptr);
    ~UpDown() override;

    int value() const;
    // Writes the value into the buddy even when it is the value the control already holds.
    void setValue(int value);
    void stepBy(int steps);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLineEdit* m_buddy;
    // Tells the destructor whether the buddy is still there (a parent may delete it first).
    QPointer<QObject> m_buddyObject;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_minimum;
    int m_maximum;
};
