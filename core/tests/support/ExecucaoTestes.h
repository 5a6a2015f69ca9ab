#pragma once
// What every test binary does once its application object exists: dialogs
// answered from the seam's queue or refused (test mode), the program folder
// pointed at the built program's (resources, schema scripts, packages), and
// the tests run.
int ExecutarTestes(int& argc, char** argv);
