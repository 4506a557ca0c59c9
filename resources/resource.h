// Resource ids shared by the resource script and the window code.
#pragma once

#define IDI_TAVRELO 1       // icon group
#define IDD_MAIN 101        // main window
#define IDB_ABOUT 110       // About picture
#define IDD_ABOUT 128       // About panel
#define IDR_MAIN_MENU 140   // the main window's menu bar
#define IDR_SHORTCUTS 141   // the menu's keys

#define IDC_TREE 1000       // navigation tree
#define IDC_CODE_PANE 1005  // code pane
#define IDC_SEARCH 1006     // search field above the tree
#define IDC_RESULTS 1007    // search hits, made at run time in the tree's place
#define IDC_EDITION_LABEL 2001  // "库版本"
#define IDC_EDITION 2002    // library edition: 经典, V2.3
#define IDC_CASTS 2003      // casts on enum arguments
#define IDC_PANEL_AREA 1008  // made at run time: holds the open panel, scrolls it when it does not fit
#define IDC_STATUS 1009     // made at run time: the status bar
#define IDC_ABOUT_PICTURE 1100  // the About panel's picture, given its bitmap at run time

// Menu commands.
#define IDM_SAVE_CODE 3001      // 文件 > 保存代码…
#define IDM_EXIT 3002           // 文件 > 退出
#define IDM_COPY_ALL 3011       // 编辑 > 复制全部
#define IDM_UNDO 3012           // 编辑 > 撤销
#define IDM_REDO 3013           // 编辑 > 重做
#define IDM_CLEAR 3014          // 编辑 > 清空
#define IDM_FIND 3015           // 编辑 > 查找函数
#define IDM_EDITION_FIRST 3021  // 设置 > 库版本: one item per edition, in the edition box's order, up to IDM_CASTS
#define IDM_CASTS 3029          // 设置 > 参数加类型转换
#define IDM_USAGE 3031          // 帮助 > 快捷键与用法
#define IDM_ABOUT 3032          // 帮助 > 关于 Tavrelo
