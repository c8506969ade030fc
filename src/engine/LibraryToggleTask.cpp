/*
 * Runs the same steps as NamingEngine::switchLibrary: flip, filter, recount, and only then take
 * the snapshot.
 */
#include "LibraryToggleTask.h"

#include "engine/NamingEngine.h"

void LibraryToggleTask::operator()() const
{
    NamingEngine &e = *m_engine;
    e.m_fullCombination = !e.m_fullCombination;
    e.resetFilters();
    e.recountChars();
    e.commitStep();
    e.m_dirty = true;
    e.m_selectedCount = qint32(e.m_selection.count());
}
