#pragma once

// How many threads a pool starts when its user asks for no particular
// number: one per core the system reports, at least one.
int DefaultThreadCount();

// `asked` when it is positive, else DefaultThreadCount().
int ThreadCountOr(int asked);
