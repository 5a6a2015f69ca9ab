#pragma once
// What a written page must hold to reach the user whole: every file it
// names (an <img>'s src, a <link>'s href, any src=, href= or url() that is
// not a web address) named relatively, with forward slashes, and present
// beside the page or shipped in the program's folder; and its character set
// declared, matching the bytes written.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Each fault of the page, one a line ("<address>: <fault>"); empty when the
// page is whole.
QStringList FalhasDaPagina(const QString& arquivo);

// For EXPECT_TRUE: the page's faults as the failure message.
::testing::AssertionResult PaginaCompleta(const QString& arquivo);
