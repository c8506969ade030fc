#pragma once

class NamingEngine;

// The library switch as one task, so the window can run it under the busy cursor: flips the
// library, filters afresh and records the result as one more undo step.
class LibraryToggleTask {
public:
    explicit LibraryToggleTask(NamingEngine &engine)
        : m_engine(&engine)
    {
    }

    void operator()() const;

private:
    NamingEngine *m_engine;
};
