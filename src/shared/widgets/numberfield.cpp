#include "shared/widgets/numberfield.h"

#include "shared/widgets/fieldrules.h"

#include <QLineEdit>
#include <QValidator>

void normalizeNumberField(QLineEdit* field)
{
    const QString settled = FieldRules::settled(field->text());
    if (settled != field->text())
        field->setText(settled);
}

namespace {

// A validator sees only what the user types or pastes; setText() bypasses it. An insertion that
// would make the text too long keeps what fits of it, as QLineEdit::setMaxLength does: a pasted
// "123" over a selected "8" leaves "12", and the field's own rule then judges that.
class TypedLengthValidator : public QValidator {
public:
    TypedLengthValidator(QLineEdit* field, int maxLength)
        : QValidator(field)
        , m_max(maxLength)
        , m_before(field->text())
    {
        // The text as it was before the edit being validated: QLineEdit already holds the new one.
        connect(
            field, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
    }

    State validate(QString& input, int& pos) const override
    {
        if (input.size() <= m_max)
            return Acceptable;
        // setText() validates too, with the field's undo history just cleared; its result is not
        // enforced there, and the program's own write must stand as it is.
        if (!static_cast<const QLineEdit*>(parent())->isUndoAvailable())
            return Invalid;
        // The edit put new text just before the caret; what follows the caret was there before.
        const qsizetype tail = std::min(input.size() - pos, m_before.size());
        qsizetype head = 0;
        while (head < pos && head < m_before.size() - tail && input[head] == m_before[head])
            ++head;
        const qsizetype kept = head + tail; // the old text outside the edit
        const qsizetype room = m_max - kept;
        if (room <= 0)
            return Invalid;
        input = input.left(head) + input.mid(head, std::min<qsizetype>(room, pos - head))
            + input.right(tail);
        pos = int(head + std::min<qsizetype>(room, pos - head));
        return input.size() <= m_max ? Acceptable : Invalid;
    }

private:
    int m_max;
    QString m_before;
};

} // namespace

void limitTypedLength(QLineEdit* field, int maxLength)
{
    field->setValidator(new TypedLengthValidator(field, maxLength));
}
