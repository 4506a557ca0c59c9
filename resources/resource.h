// Resource ids shared by the resource script and the window code.
#pragma once

#define IDI_TAVRELO 1       // icon group
#define IDD_MAIN 101        // main window
#define IDB_ABOUT 110       // About picture
#define IDD_ABOUT 128       // About panel

#define IDC_TREE 1000       // navigation tree
#define IDC_CODE_PANE 1005  // code pane
#define IDC_SEARCH 1006     // search field above the tree
#define IDC_RESULTS 1007    // search hits, made at run time in the tree's place
#define IDC_EDITION_LABEL 2001  // "库版本"
#define IDC_EDITION 2002    // library edition: 经典, V2.3
#define IDC_CASTS 2003      // casts on enum arguments
