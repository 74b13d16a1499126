#pragma once

// Lets SIGINT and SIGTERM end the event loop normally, so that what runs
// after it (the step log) still runs when a measurement stops the program.
// Call once, after the application object exists.
void QuitEventLoopOnTerminationSignals();
