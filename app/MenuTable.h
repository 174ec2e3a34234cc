// The menu tree as data: the submenus under "Funções" and the 148 command items.
#pragma once

#include <span>

#include "commands/TForm1.h"

enum class MenuGroup {
    None,
    Serial,
    Fiscal,
    NaoFiscal,
    RelatorioFiscal,
    ObterParte1,
    ObterParte2,
    Config,
    Cheque,
    Impressora,
    Autenticar,
    Sys,
    Display
};

struct MenuSubmenu {
    MenuGroup group;  // the commands it holds, None for a submenu of submenus
    const char16_t* caption;
    const char* componentName;
    const char* parentComponentName;
};

struct MenuCommand {
    MenuGroup group;
    const char16_t* caption;
    const char* componentName;
    void (TForm1::*onClick)();
};

std::span<const MenuSubmenu> menuSubmenus();
std::span<const MenuCommand> menuCommands();
