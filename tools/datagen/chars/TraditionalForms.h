#pragma once

#include <QString>

// The form whose strokes are counted: a hand-kept override, else OpenCC's first traditional
// candidate for the single character, else the character itself.
class TraditionalForms {
public:
    enum class Source { Override, OpenCC, Unchanged };

    TraditionalForms() = default;
    ~TraditionalForms();
    TraditionalForms(const TraditionalForms &) = delete;
    TraditionalForms &operator=(const TraditionalForms &) = delete;

    // config: an OpenCC configuration name ("s2t.json") or path.
    bool open(const QString &config);
    QString error() const { return m_error; }

    char32_t countedForm(char32_t character, Source *source = nullptr) const;
    // OpenCC's own answer, overrides left aside (for the report).
    char32_t openccForm(char32_t character) const;

private:
    void *m_converter = nullptr;
    QString m_error;
};
