"""`sources` lists the resources, with the help of `pictures`, `sheets` and `sounds`; `builder` writes them."""
