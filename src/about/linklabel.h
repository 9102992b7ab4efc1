#pragma once

#include <QLabel>

// A label that stands for a link: it takes the focus from the keyboard, shows that it has it,
// and Enter or Space follow it, as a click on it does.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    // Later: the label takes the focus only from takeFocus() on. Qt lays out the text of a
    // label that can take the focus as soon as the label is polished, which starts the font
    // database; a window that maps before its fonts are found lets its links wait for them.
    enum class Focus { Now, Later };

    explicit LinkLabel(const QString& text, QWidget* parent = nullptr, Focus focus = Focus::Now);

    void takeFocus();

    // Follows the link, as a press of Enter does.
    void activate();

Q_SIGNALS:
    // From the keyboard or a screen reader; the mouse is the form's business, as for any label.
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
