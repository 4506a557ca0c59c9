-- Neovim 0.7's set-up of tavrelo-cli lsp, as the README gives it (the screen
-- captures of scripts/lsp-screens.sh start Neovim with it).
vim.api.nvim_create_autocmd('FileType', {
  pattern = { 'c', 'cpp' },
  callback = function(args)
    tavrelo_client = tavrelo_client or vim.lsp.start_client({
      name = 'tavrelo', cmd = { 'tavrelo-cli', 'lsp' }, root_dir = vim.fn.getcwd(),
      init_options = { device = 'STM8S003' },   -- or leave it to .tavrelo.json
    })
    vim.lsp.buf_attach_client(args.buf, tavrelo_client)
    vim.bo[args.buf].omnifunc = 'v:lua.vim.lsp.omnifunc'   -- completion: Ctrl-X Ctrl-O
    vim.keymap.set('n', 'K', vim.lsp.buf.hover, { buffer = args.buf })
    vim.keymap.set('i', '<C-k>', vim.lsp.buf.signature_help, { buffer = args.buf })
    vim.keymap.set('n', '<leader>a', vim.lsp.buf.code_action, { buffer = args.buf })
  end,
})
